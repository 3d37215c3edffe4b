// The mixer without a device: voices end when their clip's length has passed. Tests read the
// most recent plays and counts per clip; a long run keeps no more than RECENT_PLAYS records.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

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

  static constexpr size_t RECENT_PLAYS = 1024;

  // The latest plays, oldest first: every play since the last ClearPlays, up to RECENT_PLAYS.
  const std::deque<PlayRecord>& Plays() const { return plays_; }
  // Every play since the last ClearPlays, however many.
  uint64_t PlayCount() const { return playCount_; }
  uint64_t PlayCount(const std::string& clip) const;
  void ClearPlays();
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    AudioClipPtr clip;
    bool loop;
    double elapsed = 0.0;
  };

  std::deque<PlayRecord> plays_;
  uint64_t playCount_ = 0;
  std::map<std::string, uint64_t> countByClip_;  // one entry per clip name the catalogue has
  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
};

}  // namespace platform
