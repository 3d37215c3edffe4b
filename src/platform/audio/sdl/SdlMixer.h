// The mixer on a real audio device, through SDL2_mixer. Each clip is converted to the device's
// format once and kept; voices play on a fixed set of channels. Only one may exist at a time
// (SDL2_mixer's device is global).
#pragma once

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace platform {

class SdlMixer : public Mixer {
 public:
  // Enough that overlapping hits and the music loop never cut each other.
  static constexpr int CHANNELS = 32;

  // Opens the default audio device; nullptr after one log line when there is none (the caller
  // then plays through a mixer without a device).
  static std::unique_ptr<SdlMixer> Open();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // When every channel is busy, the oldest one-shot (or, failing that, the oldest loop) stops.
  // A clip still being rendered (on a worker) starts at the first Update that finds it done, so
  // the frame that asked is not held up; one nobody is rendering yet is rendered there and then.
  int Play(AudioClipPtr clip, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;
  void Update(float realDelta) override;

  size_t CachedClipCount() const { return chunks_.size(); }

 private:
  SdlMixer();
  struct Chunk {
    AudioClipPtr clip;          // keeps the key's address from being reused
    std::vector<uint8_t> data;  // the chunk points into this buffer; it does not own it
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    int voice = 0;
    uint64_t order = 0;
    bool loop = false;
  };

  struct Waiting {
    int voice;
    AudioClipPtr clip;
    float volume;
    bool loop;
  };

  void Start(int voice, const AudioClipPtr& clip, float volume, bool loop);
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  bool Convert(const AudioClip& clip, std::vector<uint8_t>& out) const;
  int ChannelFor() const;
  int ChannelOf(int voice) const;

  int frequency_ = 0, channelsOut_ = 0;
  uint16_t format_ = 0;
  std::map<const AudioClip*, Chunk> chunks_;
  std::vector<Channel> channels_;
  std::vector<Waiting> waiting_;  // played before their clip was rendered, in the order asked
  int nextVoice_ = 1;
  uint64_t nextOrder_ = 1;
};

}  // namespace platform
