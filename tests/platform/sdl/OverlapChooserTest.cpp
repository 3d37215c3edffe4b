// Choosing between overlapped and plain frames from the frames' own lengths.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/sdl/OverlapChooser.h"

using namespace platform;

namespace {

constexpr int TRIALS = 2 * (OverlapChooser::TRIAL + 1);  // each way: a settling frame and the timed ones

// Runs `frames` frames whose length depends on the way the frame before was drawn (`hiccup`: one
// overlapped frame held up by half a second); returns the way of each.
std::vector<bool> Frames(OverlapChooser& chooser, int frames, double onSeconds, double offSeconds, int hiccup = -1) {
  std::vector<bool> ways;
  bool last = chooser.Overlapping();
  for (int i = 0; i < frames; ++i) {
    last = chooser.Next(i == hiccup ? 0.5 : last ? onSeconds : offSeconds);
    ways.push_back(last);
  }
  return ways;
}

TEST(OverlapChooser, StartsPlainThenKeepsOverlappingOnlyWhenItIsClearlyShorter) {
  const struct {
    double on, off;
    bool kept;
  } cases[] = {
      {0.004, 0.006, true},     // overlapping hides the game's work
      {0.0015, 0.0012, false},  // a short frame loses a rasteriser core to it
      {0.0058, 0.006, false},   // within the noise of other programs: plain, as before
  };
  for (const auto& c : cases) {
    OverlapChooser chooser;
    std::vector<bool> ways = Frames(chooser, OverlapChooser::WARM + TRIALS + OverlapChooser::KEEP + 2, c.on, c.off);
    for (int i = 0; i < OverlapChooser::WARM; ++i) ASSERT_FALSE(ways[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(ways[OverlapChooser::WARM]);  // the trial overlapped first
    EXPECT_FALSE(ways[OverlapChooser::WARM + OverlapChooser::TRIAL + 1]);
    for (int i = OverlapChooser::WARM + TRIALS; i < OverlapChooser::WARM + TRIALS + OverlapChooser::KEEP; ++i)
      ASSERT_EQ(ways[static_cast<size_t>(i)], c.kept) << c.on << " at " << i;
    EXPECT_TRUE(ways.back());  // the next trial begins overlapped
  }
}

TEST(OverlapChooser, EachTrialDecidesAgainAndOneDelayedFrameDoesNotDecideIt) {
  OverlapChooser chooser;
  Frames(chooser, OverlapChooser::WARM, 0.004, 0.006);
  // Overlapped frames were shorter in the first trial, save one another program held up.
  std::vector<bool> ways = Frames(chooser, TRIALS + OverlapChooser::KEEP, 0.004, 0.006, 5);
  EXPECT_TRUE(ways.back());
  // In the second they were longer.
  ways = Frames(chooser, TRIALS + OverlapChooser::KEEP, 0.006, 0.004);
  EXPECT_FALSE(ways.back());
}

}  // namespace
