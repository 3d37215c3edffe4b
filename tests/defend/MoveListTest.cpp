// The defend row: dealing arrows, taking taps by half of the screen, and ending the exchange.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DefendExchange.h"
#include "fighters/HitImpact.h"
#include "platform/services/Vibration.h"

namespace defendtest {
namespace {

using CallList = std::vector<std::string>;

// Maps a dealt direction to its plain, non-inverted picture. Anything other than "right" gives
// LEFT, an empty direction included, so a caller that may hold an undealt arrow must check the
// direction first.
Picture DealtPicture(const std::string& direction) { return direction == "right" ? RIGHT : LEFT; }

TEST(MoveList, OpeningDealsTheUsedSlotsAndStartsTheCountdown) {
  DefendExchange ex;
  ex.Open();
  EXPECT_TRUE(ex.Row().canPress);
  EXPECT_EQ(ex.Row().currentStep, 0);
  EXPECT_TRUE(ex.DialObject().ActiveSelf());
  // Speed is the share of the dial used per second, so 0.2 gives the first exchange 1 / 0.2 = 5
  // seconds.
  EXPECT_FLOAT_EQ(ex.Counter().speed, 0.2f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ex.Arrow(i).Object().ActiveSelf());
    // Fatal on purpose: DealtPicture would turn an unexpected direction into LEFT and hide the
    // mistake in the comparison below.
    ASSERT_TRUE(ex.Arrow(i).currentDirection == "left" || ex.Arrow(i).currentDirection == "right");
    EXPECT_EQ(ex.Shown(i), DealtPicture(ex.Arrow(i).currentDirection)) << "below score 10 never inverted";
  }
  // Slots beyond numArrow are left alone.
  EXPECT_FALSE(ex.Arrow(3).Object().ActiveSelf());
  // An undealt slot keeps an empty direction, and its sprite matches no entry of PICTURES, which
  // Shown reports as NONE.
  EXPECT_EQ(ex.Arrow(3).currentDirection, "");
  EXPECT_EQ(ex.Shown(3), NONE);
  EXPECT_EQ(ex.NewErrors(), 0);
}

// Taps relative to the arrow due: C right side, W wrong side, M the middle line, T right side at
// the very top of the screen.
TEST(MoveList, TapSequencesDecideTheExchange) {
  enum Outcome { OPEN, SUCCESS, FAIL };
  struct Case {
    const char* taps;
    Outcome outcome;
    // The value of currentStep at the end. Only a right tap advances it, so "CW" stops at 1, the
    // index of the arrow that was missed.
    int step;
    const char* pictures;  // per used slot: 2 tapped right, 3 tapped wrong, d as dealt
    // Only right taps make the click sound: "CCW" takes three taps but clicks twice.
    int clicks;
  } cases[] = {
      {"CCC", SUCCESS, 3, "222", 3}, {"W", FAIL, 0, "3dd", 0},      {"CW", FAIL, 1, "23d", 1},
      {"CCW", FAIL, 2, "223", 2},    {"MCMCMC", SUCCESS, 3, "222", 3}, {"CC", OPEN, 2, "22d", 2},
      {"CCCC", SUCCESS, 3, "222", 3}, {"CCCW", SUCCESS, 3, "222", 3}, {"WC", FAIL, 0, "3dd", 0},
      {"WW", FAIL, 0, "3dd", 0},     {"TTT", SUCCESS, 3, "222", 3},  {"M", OPEN, 0, "ddd", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps);
    DefendExchange ex;
    ex.Open();
    std::vector<Picture> dealt;
    // Directions are dealt at random, so the pictures are noted before the first tap; a 'd' in the
    // table is compared with these.
    for (int i = 0; i < 3; ++i) dealt.push_back(ex.Shown(i));
    int handled = 0;
    for (const char* t = c.taps; *t; ++t) {
      // Read before the tap, because the tap itself may end the row and clear canPress. In "CCCW"
      // the third tap still counts as taken, the fourth does not, and handled ends at 3.
      bool taken = ex.Row().canPress && *t != 'M';
      if (*t == 'C') ex.TapRight();
      if (*t == 'W') ex.TapWrong();
      if (*t == 'T') ex.TapSide(ex.Expected(), static_cast<float>(platform::Input::ScreenHeight() - 1));
      if (*t == 'M') ex.TapAt(static_cast<float>(platform::Input::ScreenWidth() / 2));
      handled += taken;
    }
    EXPECT_EQ(ex.Row().currentStep, c.step);
    for (int i = 0; i < 3; ++i) {
      Picture want = c.pictures[i] == '2' ? PRESSED_RIGHT : c.pictures[i] == '3' ? PRESSED_WRONG : dealt[i];
      EXPECT_EQ(ex.Shown(i), want) << "arrow " << i;
    }
    EXPECT_EQ(ex.Clicks(), c.clicks);
    // The row logs this line for right and wrong taps alike, so "CW" logs twice though it clicks
    // once. Taps on the middle line and taps after the end log nothing.
    EXPECT_EQ(ex.tw.LogCount("set sprite when press"), handled);
    EXPECT_EQ(ex.Row().canPress, c.outcome == OPEN);
    EXPECT_EQ(ex.DialObject().ActiveSelf(), c.outcome == OPEN) << "the row switches its countdown off";
    CallList want = c.outcome == SUCCESS ? CallList{"SpecialAttack", "Defend"}
                  : c.outcome == FAIL  ? CallList{"SpecialAttack"}
                                       : CallList{};
    EXPECT_EQ(Calls(), want) << "once each, the special attack first";
    EXPECT_EQ(ex.NewErrors(), 0);
  }
}

// The word, and on a phone a buzz for a failed row.
TEST(MoveList, ResultWordShowsTheOutcome) {
  struct Case {
    const char* name;
    void (*play)(DefendExchange&);
    const char* word;
    // The buzz lengths expected, in order; a full row must not buzz at all.
    std::vector<int> buzzes;
  } cases[] = {
      {"full row", [](DefendExchange& ex) { for (int i = 0; i < 3; ++i) ex.TapRight(); }, "SUCCESS", {}},
      {"wrong tap", [](DefendExchange& ex) { ex.TapWrong(); }, "FAIL", {game::HitImpact::FAIL_BUZZ_MS}},
      {"countdown", [](DefendExchange& ex) { ex.StepUntilEnded(400); }, "FAIL", {game::HitImpact::FAIL_BUZZ_MS}},
  };
  std::vector<int> buzzes;
  // The backend holds a reference to the local vector, so it has to be removed before this test
  // returns.
  platform::Vibration::SetBackend([&buzzes](int ms) { buzzes.push_back(ms); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buzzes.clear();
    DefendExchange ex;
    ex.Open();
    c.play(ex);
    EXPECT_EQ(ex.Word(), c.word);
    EXPECT_EQ(buzzes, c.buzzes);
  }
  platform::Vibration::SetBackend(nullptr);
}

// The middle is the width halved as an integer. For 1281 that is 640, so x 640 is neither side and
// 640.5 is already right; halving as a float would make 640 left and 640.5 neither.
TEST(MoveList, TheMiddleLineBelongsToNeitherSide) {
  enum Side { NEITHER, LEFT_SIDE, RIGHT_SIDE };
  struct Case {
    int width;
    float x;
    Side side;
  } cases[] = {
      {1280, 640, NEITHER},    {1280, 641, RIGHT_SIDE},  {1280, 639, LEFT_SIDE},    {1280, 0, LEFT_SIDE},
      {1281, 640, NEITHER},    {1281, 640.5f, RIGHT_SIDE}, {1281, 639.5f, LEFT_SIDE}, {1281, 1280, RIGHT_SIDE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " wide, x " + std::to_string(c.x));
    DefendExchange ex;
    ex.tw.Input().SetScreenSize(c.width, 720);
    // With a single arrow one tap on either side ends the row, as a success or a failure, so
    // canPress stays true only for a tap on the middle line.
    ex.Row().numArrow = 1;
    ex.Open();
    // Set after opening, since opening deals a random direction that would overwrite it.
    ex.Arrow(0).SetSPrite("right");
    ex.TapAt(c.x);
    EXPECT_EQ(ex.Row().canPress, c.side == NEITHER);
    EXPECT_EQ(ex.Shown(0), c.side == RIGHT_SIDE ? PRESSED_RIGHT : c.side == LEFT_SIDE ? PRESSED_WRONG : RIGHT);
  }
}

TEST(MoveList, TapsWhilePausedAreIgnored) {
  DefendExchange ex;
  ex.Open();
  ex.Match().GSM->gameState = game::GameState::Paused;
  // No tap is taken, so Expected keeps naming arrow 0 and all three land on its right side; the
  // wrong tap after them would end the row if it were handled.
  for (int i = 0; i < 3; ++i) ex.TapRight();
  ex.TapWrong();
  EXPECT_EQ(ex.Row().currentStep, 0);
  EXPECT_TRUE(ex.Row().canPress);
  EXPECT_EQ(ex.tw.LogCount("set sprite when press"), 0);
  EXPECT_EQ(ex.Clicks(), 0);

  ex.Match().GSM->gameState = game::GameState::Playing;
  // Three right taps completing the row also show that nothing tapped during the pause was kept
  // for later: a held wrong tap would have failed it.
  for (int i = 0; i < 3; ++i) ex.TapRight();
  EXPECT_EQ(Calls(), (CallList{"SpecialAttack", "Defend"}));
}

TEST(MoveList, RowHidesOneSecondAfterTheEndAndDealsAfreshWhenReopened) {
  DefendExchange ex;
  ex.Open();
  ex.TapRight();
  ex.TapWrong();
  // The row hides 1 s after its end: it is checked at 0.9 s, and the 0.15 s further on passes the
  // limit.
  ex.tw.StepSeconds(0.9f);
  EXPECT_TRUE(ex.RowObject().ActiveSelf());
  ex.TapRight();  // still showing, no longer taking taps
  EXPECT_EQ(ex.tw.LogCount("set sprite when press"), 2);
  ex.tw.StepSeconds(0.15f);
  EXPECT_FALSE(ex.RowObject().ActiveSelf());
  EXPECT_FALSE(ex.Arrow(0).Object().ActiveInHierarchy());

  ex.Open();
  EXPECT_TRUE(ex.Row().canPress);
  EXPECT_EQ(ex.Row().currentStep, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ex.Shown(i), DealtPicture(ex.Arrow(i).currentDirection)) << i;
  EXPECT_FLOAT_EQ(ex.Counter().speed, 0.3f) << "the second exchange takes the next speed";
  for (int i = 0; i < 3; ++i) ex.TapRight();
  // Calls is cleared when the fixture is built, not on reopening, so the list spans both
  // exchanges: one entry from the failed row, then two from the full one.
  EXPECT_EQ(Calls(), (CallList{"SpecialAttack", "SpecialAttack", "Defend"}));
}

// Many deals at once: how often each direction and the inverted look come up.
TEST(MoveList, InvertedLookDependsOnScoreChanceAndTutorial) {
  // Inversion needs a score of at least 10: at 9 even a chance of 1 gives none, while at 10 the
  // chance applies as it stands. The tutorial flag overrides both.
  struct Case {
    int32_t score;
    float percentInvert;
    bool tutorial;
    double invertedRate;
  } cases[] = {
      {0, 0.15f, false, 0},  {9, 1, false, 0},     {10, 0.15f, false, 0.15}, {40, 0.5f, false, 0.5},
      {10, 1, false, 1},     {40, 0, false, 0},    {40, 1, true, 0},
  };
  // 600 deals of 3 arrows give 1800 samples. At a rate of 0.5 the standard deviation is about
  // 0.012, so the tolerance of 0.04 is a little over three of them.
  constexpr int DEALS = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE("score " + std::to_string(c.score) + ", chance " + std::to_string(c.percentInvert) +
                 (c.tutorial ? ", tutorial" : ""));
    DefendExchange ex(7);
    ex.Match().score = c.score;
    for (int i = 0; i < 3; ++i) {
      ex.Arrow(i).percentInvert = c.percentInvert;
      ex.Arrow(i).isInTutorial = c.tutorial;
    }
    ex.Open();
    int inverted = 0, right = 0, total = 0;
    for (int d = 0; d < DEALS; ++d) {
      // Deals again directly, without running a frame, so the countdown cannot end the exchange
      // during the loop.
      ex.Row().InitMoveList();
      for (int i = 0; i < 3; ++i, ++total) {
        bool isRight = ex.Arrow(i).currentDirection == "right";
        Picture p = ex.Shown(i);
        EXPECT_TRUE(isRight ? (p == RIGHT || p == RIGHT_INVERTED) : (p == LEFT || p == LEFT_INVERTED))
            << "the picture points the arrow's own way";
        inverted += p == LEFT_INVERTED || p == RIGHT_INVERTED;
        right += isRight;
      }
    }
    EXPECT_NEAR(static_cast<double>(inverted) / total, c.invertedRate, 0.04);
    EXPECT_NEAR(static_cast<double>(right) / total, 0.5, 0.04);
  }
}

TEST(MoveList, InvertedArrowsAreStillTappedByTheirDirection) {
  DefendExchange ex;
  ex.Match().score = 25;
  // Must come before Open, which picks the pictures while dealing. A chance of 1 with a score
  // above 10 inverts every arrow.
  for (int i = 0; i < 3; ++i) ex.Arrow(i).percentInvert = 1;
  ex.Open();
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(ex.Shown(i), ex.Arrow(i).currentDirection == "right" ? RIGHT_INVERTED : LEFT_INVERTED);
    ex.TapSide(ex.Arrow(i).currentDirection);
  }
  EXPECT_EQ(Calls(), (CallList{"SpecialAttack", "Defend"}));
}

TEST(MoveList, BadRowDataIsReportedAndThePlayGoesOn) {
  {
    SCOPED_TRACE("more arrows wanted than slots");
    DefendExchange ex;
    ex.Row().numArrow = 6;
    ex.Open();
    EXPECT_GT(ex.NewErrors(), 0);
    // The slots number four, so four taps finish the row. A fifth TapRight would look up the arrow
    // at index 4, which the bounds-checked Arrow rejects by throwing.
    for (int i = 0; i < 4; ++i) ex.TapRight();
    EXPECT_EQ(Calls(), (CallList{"SpecialAttack", "Defend"})) << "the row is as long as its slots";
  }
  {
    SCOPED_TRACE("an arrow with too few pictures");
    DefendExchange ex;
    ex.Arrow(1).sprites.resize(3);
    ex.Open();
    EXPECT_GT(ex.NewErrors(), 0);
    // The arrow shows none of the known pictures but still has its direction, which is what the
    // taps below go by, so the row can be completed.
    EXPECT_EQ(ex.Shown(1), NONE);
    for (int i = 0; i < 3; ++i) ex.TapRight();
    EXPECT_EQ(Calls(), (CallList{"SpecialAttack", "Defend"}));
  }
}

}  // namespace
}  // namespace defendtest
