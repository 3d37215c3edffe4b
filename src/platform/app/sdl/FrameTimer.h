// The window's real frame step: time since the previous frame from a high-resolution counter,
// capped so a stall (a dragged window, a breakpoint) never becomes one huge step.
#pragma once

#include <cstdint>

namespace platform {

class FrameTimer {
 public:
  static constexpr float MAX_STEP = 1.0f / 20.0f;
  static constexpr float FIRST_STEP = 1.0f / 60.0f;

  // Reads SDL's performance counter.
  float Measure();
  // The same from given counter values, for tests.
  float Measure(uint64_t now, uint64_t ticksPerSecond);

 private:
  bool started_ = false;
  uint64_t last_ = 0;
};

}  // namespace platform
