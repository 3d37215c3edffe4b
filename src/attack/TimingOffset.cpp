// The stored timing offset.
#include "attack/TimingOffset.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace game {

// Both directions clamp: a stored 350 reads as 200, yet the store itself keeps 350 until Set
// writes a new value.
int32_t TimingOffset::Milliseconds() {
  if (!platform::Prefs::HasKey(KEY)) return 0;
  int32_t stored = platform::Prefs::GetInt(KEY);
  int32_t kept = std::clamp(stored, MIN_MS, MAX_MS);
  static int32_t toldAbout = 0;  // said once per bad value, not at every tap
  // Zero lies inside the range, so toldAbout's starting value can't match a bad one and the first
  // is reported.
  if (kept != stored && stored != toldAbout) {
    toldAbout = stored;
    platform::Log::Warning(std::string(KEY) + " is " + std::to_string(stored) + " ms, outside " +
                               std::to_string(MIN_MS) + " to " + std::to_string(MAX_MS) + " ms; taps are judged with " +
                               std::to_string(kept) + " ms");
  }
  return kept;
}

int32_t TimingOffset::Set(int32_t ms) {
  // Set(-500) stores and returns -200.
  int32_t kept = std::clamp(ms, MIN_MS, MAX_MS);
  platform::Prefs::SetInt(KEY, kept);
  platform::Prefs::Save();
  return kept;
}

}  // namespace game
