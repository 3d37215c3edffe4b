// A mixer whose device is still being opened (elsewhere, on another thread) when the game starts.
// Until the device is there the voices run on a mixer without one, which keeps their timing; on
// the first Update that finds the device open, every voice still sounding starts on it from its
// beginning (the menu music a little late rather than lost) and everything after plays there.
// Voice ids stay the ones this mixer handed out. When no device opens the voices stay silent.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/audio/Mixer.h"
#include "platform/audio/NullMixer.h"

namespace platform {

class LateMixer : public Mixer {
 public:
  // Asked at each Update until it answers: nullopt while the device is still opening, then the
  // device's mixer, or null when there is none.
  using Poll = std::function<std::optional<std::unique_ptr<Mixer>>()>;

  explicit LateMixer(Poll poll);

  int Play(AudioClipPtr clip, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;
  void Update(float realDelta) override;

  bool Settled() const { return !poll_; }
  bool HasDevice() const { return device_ != nullptr; }

 private:
  struct Voice {
    AudioClipPtr clip;
    float volume;
    bool loop;
    int inner;  // the id on the mixer that plays it now
  };

  Mixer& Current() { return device_ ? *device_ : silent_; }
  const Mixer& Current() const { return device_ ? *device_ : static_cast<const Mixer&>(silent_); }
  void MoveToDevice(std::unique_ptr<Mixer> device);

  Poll poll_;
  NullMixer silent_;
  std::unique_ptr<Mixer> device_;
  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
};

}  // namespace platform
