// The defend countdown: its dial, the time limit of each exchange, and how it ends the row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DefendExchange.h"
#include "platform/core/Time.h"

namespace defendtest {
namespace {

using CallList = std::vector<std::string>;
// Length of one test frame in seconds, which turns frame counts into time. The tests open a defend
// row, run frames until the row stops taking presses or a chosen time has passed, and then compare
// the dial, the row and the recorded calls. Calls is one shared list, so a test with several
// exchanges has to clear it between them.
constexpr float STEP = test::TestWorld::STEP;

TEST(DefendCounter, DialShowsTheTimeLeftEveryFrame) {
  DefendExchange ex;
  ex.Open();
  EXPECT_FLOAT_EQ(ex.Fill(), 1);
  int total = 0;
  // Checks after 1, 30 and 60 frames in total; at 0.2 of the dial per second, each expected value
  // comes from the running total.
  for (int frames : {1, 29, 30}) {
    ex.tw.Step(frames);
    total += frames;
    EXPECT_NEAR(ex.Counter().progress, 1 - 0.2f * STEP * static_cast<float>(total), 1e-4) << total;
    EXPECT_FLOAT_EQ(ex.Fill(), ex.Counter().progress) << total;
  }
}

// Each exchange of the scene takes the next speed; the last holds. Limits are 1 / speed seconds.
TEST(DefendCounter, TimeLimitShrinksPerExchangeAndTheLastHolds) {
  DefendExchange ex;
  // As speeds these are 0.2, 0.3, 0.3, 0.4, 0.45 and 0.5; the repeated 2 s limits show that the
  // last speed holds.
  const float limits[] = {5, 1 / 0.3f, 1 / 0.3f, 2.5f, 1 / 0.45f, 2, 2, 2};
  for (size_t n = 0; n < std::size(limits); ++n) {
    SCOPED_TRACE("exchange " + std::to_string(n + 1));
    Calls().clear();
    ex.Open();
    EXPECT_FLOAT_EQ(ex.Counter().speed, 1 / limits[n]);
    float ranOutAfter = static_cast<float>(ex.StepUntilEnded(1000)) * STEP;
    // The end is noticed on a whole frame, so it may differ from the limit by one frame, plus a
    // little for rounding.
    EXPECT_NEAR(ranOutAfter, limits[n], STEP * 1.01f);
    EXPECT_FALSE(ex.DialObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ex.Fill(), 0);
    EXPECT_EQ(Calls(), (CallList{"SpecialAttack"}));
    ex.tw.StepSeconds(1.1f);  // the row hides itself before the next exchange
    ASSERT_FALSE(ex.RowObject().ActiveSelf());
  }
  // A new match scene starts the list over.
  ex.tw.LoadScene(FixtureScene());
  ex.Open();
  EXPECT_FLOAT_EQ(ex.Counter().speed, 0.2f);
}

TEST(DefendCounter, ReachingExactlyZeroFailsTheRowWithinThatFrame) {
  DefendExchange ex;
  // At speed 0.5, a step of 0.5 s takes 0.25 off the dial: three steps leave 0.25 and the fourth
  // lands on exactly 0. Floats hold these values exactly, so the test really meets zero and not a
  // value just below it.
  ex.Counter().newSpeeds = {0.5f};
  ex.Open();
  for (int i = 0; i < 3; ++i) ex.tw.World().Step(0.5f);  // 0.25 s of the 2 s limit per frame
  EXPECT_FLOAT_EQ(ex.Counter().progress, 0.25f);
  EXPECT_TRUE(ex.Row().canPress);
  EXPECT_TRUE(Calls().empty());

  ex.tw.World().Step(0.5f);
  EXPECT_FLOAT_EQ(ex.Counter().progress, 0);
  EXPECT_FALSE(ex.DialObject().ActiveSelf());
  EXPECT_FALSE(ex.Row().canPress) << "reported from the dial's switch-off, inside the same frame";
  EXPECT_EQ(Calls(), (CallList{"SpecialAttack"}));
  for (int i = 0; i < 3; ++i) EXPECT_NE(ex.Shown(i), PRESSED_WRONG) << "no arrow was tapped";
  EXPECT_EQ(ex.NewErrors(), 0);
}

TEST(DefendCounter, SwitchedOffWithTimeLeftReportsNothing) {
  {
    SCOPED_TRACE("the row ends first");
    DefendExchange ex;
    ex.Open();
    ex.tw.StepSeconds(2);
    for (int i = 0; i < 3; ++i) ex.TapRight();
    EXPECT_FALSE(ex.DialObject().ActiveSelf());
    EXPECT_GT(ex.Counter().progress, 0);
    // Together with the 2 s before the taps this passes the 5 s limit, so a count still running
    // would have added a second SpecialAttack.
    ex.tw.StepSeconds(4);
    EXPECT_EQ(Calls(), (CallList{"SpecialAttack", "Defend"})) << "no failure after the success";
  }
  {
    SCOPED_TRACE("switched off from outside mid-count");
    DefendExchange ex;
    ex.Open();
    ex.tw.StepSeconds(1);
    ex.DialObject().SetActive(false);
    // Seven seconds in total, past the 5 s limit: a dial switched off above zero neither counts on
    // nor ends the row.
    ex.tw.StepSeconds(6);
    EXPECT_TRUE(ex.Row().canPress);
    EXPECT_TRUE(Calls().empty());
  }
}

TEST(DefendCounter, APauseDoesNotShortenTheTimeLeft) {
  DefendExchange ex;
  ex.Open();
  ex.tw.StepSeconds(1);
  float left = ex.Counter().progress;
  platform::Time::SetScale(0);
  // Six times the whole limit, yet a time scale of 0 must leave the dial untouched.
  ex.tw.StepSeconds(30);
  EXPECT_FLOAT_EQ(ex.Counter().progress, left);
  EXPECT_TRUE(ex.Row().canPress);
  platform::Time::SetScale(1);
  float rest = static_cast<float>(ex.StepUntilEnded(1000)) * STEP;
  // About 0.8 of the dial is left after the first second, so at 0.2 per second some 4 s remain.
  EXPECT_NEAR(rest, left / 0.2f, STEP * 1.01f);
  EXPECT_EQ(Calls(), (CallList{"SpecialAttack"}));
}

// Frames of 0.3 s on a 2 s limit: after six the dial has 0.2 s left, and the seventh runs it
// out 0.2 s into the frame. A tap stamped before that moment counts; one after it does not.
TEST(DefendCounter, ATapThatLandsBeforeTheDialRunsOutCounts) {
  struct Case {
    const char* what;
    int rightBefore;  // arrows tapped right in earlier frames
    bool wrong;       // the tap in the last frame is on the wrong side
    float at;         // seconds into the last frame
    CallList calls;   // after the exchange
    Picture tapped;   // the picture of the arrow tapped in the last frame; NONE: left as dealt
  } cases[] = {
      {"last arrow in time", 2, false, 0.15f, {"SpecialAttack", "Defend"}, PRESSED_RIGHT},
      {"last arrow too late", 2, false, 0.25f, {"SpecialAttack"}, NONE},
      {"first arrow in time, the rest never comes", 0, false, 0.15f, {"SpecialAttack"}, PRESSED_RIGHT},
      {"wrong side in time", 1, true, 0.15f, {"SpecialAttack"}, PRESSED_WRONG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DefendExchange ex;
    ex.Counter().newSpeeds = {0.5f};
    Calls().clear();
    ex.Open();
    for (int f = 0; f < 6; ++f) {
      if (f < c.rightBefore) {
        float w = static_cast<float>(platform::Input::ScreenWidth());
        float x = ex.Expected() == "right" ? w * 0.75f : w * 0.25f;
        ex.tw.Tap({x, 100});
      }
      ex.tw.World().Step(0.3f);
    }
    ASSERT_NEAR(ex.Counter().progress, 0.1f, 1e-5f);
    ASSERT_EQ(ex.Row().currentStep, c.rightBefore);
    float w = static_cast<float>(platform::Input::ScreenWidth());
    bool right = (ex.Expected() == "right") != c.wrong;
    ex.tw.Input().PointerPressed({right ? w * 0.75f : w * 0.25f, 100}, c.at);
    ex.tw.Input().PointerReleased({right ? w * 0.75f : w * 0.25f, 100});
    ex.tw.World().Step(0.3f);
    if (c.tapped == NONE) EXPECT_TRUE(ex.Shown(c.rightBefore) == LEFT || ex.Shown(c.rightBefore) == RIGHT);
    else EXPECT_EQ(ex.Shown(c.rightBefore), c.tapped);
    ex.tw.World().Step(0.3f);
    EXPECT_FALSE(ex.Row().canPress);
    EXPECT_FALSE(ex.DialObject().ActiveSelf());
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_EQ(ex.NewErrors(), 0);
  }
}

}  // namespace
}  // namespace defendtest
