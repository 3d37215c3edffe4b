// The player's timing offset: how late their taps reach the game (a screen's or a controller's
// delay), in milliseconds, kept with the progress. The bar judges each tap that much earlier
// than it was stamped; what the bar shows does not move.
#pragma once

#include <cstdint>

namespace game {

class TimingOffset {
 public:
  static constexpr const char* KEY = "TimingOffset";
  static constexpr int32_t MIN_MS = -200;
  static constexpr int32_t MAX_MS = 200;

  // The stored value within MIN_MS..MAX_MS (0 when none is stored); a value outside, from a
  // damaged or hand-edited file, is brought inside and said so in the log.
  static int32_t Milliseconds();
  static float Seconds() { return static_cast<float>(Milliseconds()) / 1000.0f; }
  // Stores a value brought within the range; returns what was stored.
  static int32_t Set(int32_t ms);
};

}  // namespace game
