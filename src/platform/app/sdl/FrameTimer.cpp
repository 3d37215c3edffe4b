// Measured and capped frame steps.
#include "platform/app/sdl/FrameTimer.h"

#include <SDL2/SDL_timer.h>

namespace platform {

// Measures the time between calls in counter ticks; the first call, a zero frequency or a counter
// that went backwards gives FIRST_STEP.
float FrameTimer::Measure() { return Measure(SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency()); }

float FrameTimer::Measure(uint64_t now, uint64_t ticksPerSecond) {
  if (!started_ || ticksPerSecond == 0 || now < last_) {
    started_ = true;
    last_ = now;
    return FIRST_STEP;
  }
  double seconds = static_cast<double>(now - last_) / static_cast<double>(ticksPerSecond);
  // Moves on even when the step is capped, so a 0.5 s stall yields one step of 0.05 and the rest
  // is dropped.
  last_ = now;
  return seconds > MAX_STEP ? MAX_STEP : static_cast<float>(seconds);
}

}  // namespace platform
