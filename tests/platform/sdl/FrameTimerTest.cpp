// The window's measured frame step.
#include <gtest/gtest.h>

#include "platform/app/sdl/FrameTimer.h"

using platform::FrameTimer;

TEST(FrameTimer, MeasuresRealStepsAndCapsStalls) {
  FrameTimer t;
  const uint64_t hz = 1000000;
  EXPECT_FLOAT_EQ(t.Measure(5000000, hz), FrameTimer::FIRST_STEP);
  EXPECT_NEAR(t.Measure(5000000 + 16667, hz), 0.016667f, 1e-6f);
  EXPECT_FLOAT_EQ(t.Measure(5000000 + 16667 + 2000000, hz), FrameTimer::MAX_STEP);  // a 2 s stall
  EXPECT_FLOAT_EQ(t.Measure(1000, hz), FrameTimer::FIRST_STEP);  // a counter that went back restarts
  EXPECT_NEAR(t.Measure(1000 + 10000, hz), 0.01f, 1e-6f);
}
