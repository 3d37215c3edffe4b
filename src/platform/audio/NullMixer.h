// The mixer without a device: voices end when their clip's length has passed, and every play is
// recorded so tests can check what was heard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

namespace platform {

class NullMixer : public Mixer {
 public:
  struct PlayRecord {
    std::string clip;
    float volume;
    bool loop;
  };

  int Play(AudioClipPtr clip, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void StopAll() override;
  void Update(float realDelta) override;

  const std::vector<PlayRecord>& Plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    AudioClipPtr clip;
    bool loop;
    double elapsed = 0.0;
  };

  std::vector<PlayRecord> plays_;
  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
};

}  // namespace platform
