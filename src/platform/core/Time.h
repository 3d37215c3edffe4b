// Game time as scripts see it: scaled step and clock, the real step, the global time scale.
#pragma once

#include <cstdint>

namespace platform {

struct TimeState {
  static constexpr float FIXED_STEP = 1.0f / 50.0f;
  float fixedStep = FIXED_STEP;  // the physics step; a workload may ask for another
  double now = 0;        // scaled seconds since start
  double realNow = 0;    // real seconds since start
  float delta = 0;       // scaled step of this frame
  float realDelta = 0;   // real step of this frame
  float scale = 1;
  uint64_t frame = 0;
};

class Time {
 public:
  static float Delta();
  static float RealDelta();
  static double Now();
  static double RealNow();
  static float Scale();
  static void SetScale(float scale);  // negative values are treated as 0
  static uint64_t Frame();
  static float FixedStep();
  // Scaled game time from this frame's start to a moment `realOffset` real seconds into it (an
  // input's time): within 0 and Delta(), so a late-stamped event is at most at the frame's end.
  static float ScaledIntoFrame(float realOffset);
};

}  // namespace platform
