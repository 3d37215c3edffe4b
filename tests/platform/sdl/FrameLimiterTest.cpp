// Frame pacing: waits that keep a steady grid, no burst after a stall, and the rate chosen from
// --fps, vsync and the display.
#include <gtest/gtest.h>

#include "platform/app/sdl/FrameLimiter.h"

using namespace platform;

namespace {

TEST(FrameLimiter, KeepsAGridAndStartsANewOneAfterAStall) {
  FrameLimiter limiter(50);  // 20 ms frames
  // `behind`: the frame is due already, so the window leaves it to be shown by the next one.
  const struct {
    double now, wait;
    bool behind;
  } frames[] = {
      {1.000, 0, false},      // the first frame sets the grid: the next starts at 1.020
      {1.005, 0.015, false},  // a quick frame waits for its slot; the one after starts at 1.040
      {1.045, 0, true},       // 5 ms late for 1.040: no wait, and the grid holds (next 1.060)
      {1.050, 0.010, false},
      {1.500, 0, true},       // a stall far past the grid: a fresh grid, no catch-up burst
      {1.501, 0.019, false},
  };
  for (auto f : frames) {
    EXPECT_EQ(limiter.Behind(f.now), f.behind) << "at " << f.now;
    EXPECT_NEAR(limiter.WaitBefore(f.now), f.wait, 1e-9) << "at " << f.now;
  }
}

TEST(FrameLimiter, OffWaitsNeverAndRunsFlatOut) {
  FrameLimiter off;
  EXPECT_EQ(off.Rate(), 0);
  EXPECT_EQ(off.WaitBefore(1), 0);
  EXPECT_EQ(off.WaitBefore(1.0001), 0);
  EXPECT_TRUE(off.Behind(1.0002));  // flat out
}

TEST(FrameLimiter, RateFollowsTheFlagThenVsyncThenTheDisplay) {
  const struct {
    int requested;
    bool vsync;
    int displayHz;
    double rate;
  } cases[] = {
      {0, true, 144, 0},    // vsync paces the frames
      {0, false, 144, 144}, // the software renderer: the display's own rate
      {0, false, 0, 60},    // a display that does not say
      {30, true, 60, 30},   // --fps wins over everything
      {240, false, 60, 240},
  };
  for (auto c : cases) EXPECT_EQ(LimiterRate(c.requested, c.vsync, c.displayHz), c.rate) << c.requested << c.vsync << c.displayHz;
}

}  // namespace
