// Choosing between overlapped and plain frames from the frames' own lengths.
#include <gtest/gtest.h>

#include "platform/render/sdl/OverlapChooser.h"

using namespace platform;

namespace {

// Runs `frames` frames whose length depends on the way the frame before was drawn; returns the
// way of each.
std::vector<bool> Frames(OverlapChooser& chooser, int frames, double onSeconds, double offSeconds) {
  std::vector<bool> ways;
  bool last = chooser.Overlapping();
  for (int i = 0; i < frames; ++i) {
    last = chooser.Next(last ? onSeconds : offSeconds);
    ways.push_back(last);
  }
  return ways;
}

TEST(OverlapChooser, KeepsTheWayWithShorterFramesAndTriesAgainLater) {
  const int trials = 2 * (OverlapChooser::TRIAL + 1);
  const struct {
    double on, off;
    bool kept;
  } cases[] = {
      {0.004, 0.006, true},    // overlapping hides the game's work
      {0.0015, 0.0012, false}, // a short frame loses a rasteriser core to it
  };
  for (const auto& c : cases) {
    OverlapChooser chooser;
    std::vector<bool> ways = Frames(chooser, trials + OverlapChooser::KEEP + 1, c.on, c.off);
    // Both ways are tried first, each for a settling frame and a trial.
    EXPECT_TRUE(ways.front());
    EXPECT_FALSE(ways[OverlapChooser::TRIAL + 1]);
    for (int i = trials; i < trials + OverlapChooser::KEEP; ++i) ASSERT_EQ(ways[static_cast<size_t>(i)], c.kept) << i;
    EXPECT_TRUE(ways.back());  // the next trial begins overlapped
  }
}

TEST(OverlapChooser, ATrialIsDecidedByItsOwnFrames) {
  // Overlapped frames were shorter in the first trial and longer in the second.
  OverlapChooser chooser;
  const int cycle = 2 * (OverlapChooser::TRIAL + 1) + OverlapChooser::KEEP;
  Frames(chooser, cycle, 0.004, 0.006);
  std::vector<bool> ways = Frames(chooser, cycle, 0.006, 0.004);
  EXPECT_FALSE(ways.back());
}

TEST(OverlapChooser, OneDelayedFrameDoesNotDecideATrial) {
  // Another program holds up one overlapped frame for half a second; the rest were shorter.
  OverlapChooser chooser;
  bool way = chooser.Next(0);
  for (int i = 0; i < 2 * (OverlapChooser::TRIAL + 1); ++i) way = chooser.Next(way ? (i == 5 ? 0.5 : 0.004) : 0.006);
  EXPECT_TRUE(way);
}

}  // namespace
