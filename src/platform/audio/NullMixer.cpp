// Time-driven voices for headless runs.
#include "platform/audio/NullMixer.h"

#include "platform/core/Log.h"

namespace platform {

// Keeps a clock for each voice instead of producing sound. Play records the request and adds a
// voice under a fresh id, Update ages the voices and drops finished ones, and IsPlaying asks
// whether the id is still in the map. Stopping voices leaves the play records alone, and
// ClearPlays leaves the voices alone.
int NullMixer::Play(AudioClipPtr clip, float volume, bool loop) {
  if (!clip) {
    Log::Warning("a missing sound clip was asked to play; nothing is heard");
    return 0;
  }
  plays_.push_back({clip->name, volume, loop});
  if (plays_.size() > RECENT_PLAYS) plays_.pop_front();
  ++playCount_;
  ++countByClip_[clip->name];
  int voice = nextVoice_++;
  voices_.emplace(voice, Voice{std::move(clip), loop});
  return voice;
}

uint64_t NullMixer::PlayCount(const std::string& clip) const {
  auto it = countByClip_.find(clip);
  return it == countByClip_.end() ? 0 : it->second;
}

void NullMixer::ClearPlays() {
  plays_.clear();
  playCount_ = 0;
  countByClip_.clear();
}

void NullMixer::Stop(int voice) { voices_.erase(voice); }

bool NullMixer::IsPlaying(int voice) const { return voices_.count(voice) != 0; }

void NullMixer::StopAll() { voices_.clear(); }

void NullMixer::Update(float realDelta) {
  // The negated test turns away NaN as well as zero and negative steps.
  if (!(realDelta > 0.0f)) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    v.elapsed += realDelta;
    if (!v.loop && v.elapsed >= v.clip->Length()) it = voices_.erase(it);
    else ++it;
  }
}

}  // namespace platform
