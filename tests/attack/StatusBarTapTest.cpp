// The timing bar's start-up and its judging of taps: the overlap test at the edges, and what a
// hit or a miss asks of the result word, the fighters, the match controller and the sounds.
#include <gtest/gtest.h>

#include <set>

#include "AttackFixture.h"
#include "platform/core/Time.h"

namespace {

using attacktest::BarFixture;

using BarStartUp = BarFixture;

TEST_F(BarStartUp, ReadySignThenTheFirstExchangeOpensByItself) {
  platform::SceneObject& ready = *Find("Ready");
  platform::Vec3 zoneAt = Zone().transform.Position();
  platform::Vec3 markerAt = MarkerObject().transform.Position();

  tw.StepSeconds(0.05f);
  EXPECT_FALSE(ready.ActiveSelf());
  tw.StepSeconds(0.1f);
  EXPECT_TRUE(ready.ActiveSelf());
  EXPECT_FALSE(Bar().canTap);
  EXPECT_FALSE(Marker().Enabled());
  EXPECT_EQ(MarkerObject().transform.Position(), markerAt);  // stands until the start-up ends

  tw.StepSeconds(1.0f);
  EXPECT_TRUE(Bar().canTap);
  EXPECT_TRUE(Marker().Enabled());
  // The first exchange keeps the scene's places and serves entry 0 of the list in mode 1 or 2.
  EXPECT_EQ(Zone().transform.Position(), zoneAt);
  EXPECT_FLOAT_EQ(Bar().currentSpeed, 1.0f);
  int32_t mode = Bar().currentModeOfMovingPart;
  EXPECT_TRUE(mode == 1 || mode == 2) << mode;
  EXPECT_FLOAT_EQ(Zone().transform.LocalScale().x, mode == 1 ? 1.0f : 0.7f);
  tw.Step(3);
  EXPECT_GT(MarkerObject().transform.Position().x, markerAt.x);  // leaves towards the right
}

TEST_F(BarStartUp, PausedTimeHoldsTheStartUp) {
  platform::Time::SetScale(0);
  tw.StepSeconds(3);
  EXPECT_FALSE(Find("Ready")->ActiveSelf());
  EXPECT_FALSE(Bar().canTap);
  platform::Time::SetScale(1);
  tw.StepSeconds(attacktest::START_UP);
  EXPECT_TRUE(Bar().canTap);
}

// The first pattern after the start-up serves its 3 or 4 exchanges, the start-up's included.
TEST(BarFirstPattern, FirstPatternServesThreeOrFourExchanges) {
  std::set<int> lengths;
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    attacktest::BarScene run(seed);
    run.StartFirstExchange();
    int served = 1;
    while (true) {
      run.Bar().ResetStatusBar();
      if (run.Bar().currentRound == 0) break;
      ++served;
    }
    lengths.insert(served);
  }
  EXPECT_EQ(lengths, (std::set<int>{3, 4}));
}

using BarHitTest = BarFixture;

// The zone stands at world x 1.5 (bar at 0.5, zone at local 1): [1, 2] at width 1. The marker
// is 0.25 wide. Values are exact in binary, so touching means touching.
TEST_F(BarHitTest, OnlyAPositiveHorizontalOverlapHits) {
  struct Case {
    const char* what;
    float markerX;
    float markerY;
    float zoneWidth;
    bool hit;
  } cases[] = {
      {"touching the zone's left edge", 0.875f, -3, 1, false},
      {"overlapping the left edge a little", 0.875f + 1.0f / 64, -3, 1, true},
      {"touching the zone's right edge", 2.125f, -3, 1, false},
      {"overlapping the right edge a little", 2.125f - 1.0f / 64, -3, 1, true},
      {"wholly inside the zone", 1.5f, -3, 1, true},
      {"zone wholly inside the marker", 1.5f, -3, 0.125f, true},
      {"far to the left", -2, -3, 1, false},
      {"far to the right", 3, -3, 1, false},
      {"far above but across", 1.5f, 40, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Zone().transform.SetLocalScale({c.zoneWidth, 1, 0});
    MarkerObject().transform.SetPosition({c.markerX, c.markerY, 0});
    EXPECT_EQ(Bar().CheckTapResult(), c.hit);
  }
}

class BarJudging : public BarFixture {
 protected:
  void SetUp() override {
    StartFirstExchange();
    ASSERT_TRUE(Bar().canTap);
  }
  // Wherever the last reset put the zone; its centre lies from -1.5 to 2.5 and it is at most 1
  // wide, so x -2.5 is always clear of it.
  void HoldOnZone() { HoldMarkerAt(Zone().transform.Position().x); }
  void HoldOffZone() { HoldMarkerAt(-2.5f); }
};

TEST_F(BarJudging, HitAndMissShowTheirWordAndPlayTheirSound) {
  struct Case {
    float markerX;
    const char* picture;
    const char* clip;
    int enemyAttacks;
  } cases[] = {{1.5f, "ATTACK", "attackSound", 0}, {-2.5f, "MISS", "miss", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    Bar().canTap = true;
    Enemy().attacks = 0;
    HoldMarkerAt(c.markerX);
    size_t played = PlayedClips().size();
    TapAndStep();
    EXPECT_FALSE(Bar().canTap);
    EXPECT_TRUE(Word().ActiveSelf());
    EXPECT_EQ(Picture(), c.picture);
    EXPECT_EQ(Enemy().attacks, c.enemyAttacks);
    ASSERT_EQ(PlayedClips().size(), played + 1);
    EXPECT_EQ(PlayedClips().back(), c.clip);
  }
}

TEST_F(BarJudging, OneTapPerExchange) {
  HoldOffZone();
  TapAndStep();
  TapAndStep();
  TapAndStep();
  EXPECT_EQ(Enemy().attacks, 1);
  // The next exchange takes a tap again.
  Bar().canTap = true;
  Bar().ResetStatusBar();
  HoldOffZone();
  TapAndStep();
  EXPECT_EQ(Enemy().attacks, 2);
}

TEST_F(BarJudging, AHitScoresExactlyOneAndAMissNothing) {
  Controller().score = 5;

  HoldOnZone();
  TapAndStep();
  EXPECT_EQ(Controller().score, 6);

  Bar().canTap = true;
  Bar().ResetStatusBar();
  HoldOffZone();
  TapAndStep();
  EXPECT_EQ(Controller().score, 6);
}

// The player's attack is a routine of the fighter: a hit starts it, a miss does not.
TEST_F(BarJudging, AHitAsksThePlayerToAttackAndAMissDoesNot) {
  ASSERT_NE(game::PlayerControler::instance.Get(), nullptr);
  size_t idle = tw.World().RoutineCount();

  HoldOffZone();
  TapAndStep();
  EXPECT_EQ(tw.World().RoutineCount(), idle);

  Bar().canTap = true;
  Bar().ResetStatusBar();
  HoldOnZone();
  TapAndStep();
  EXPECT_EQ(tw.World().RoutineCount(), idle + 1);  // waiting out its attack delay
}

TEST_F(BarJudging, MissingFightersAndServicesAreSkipped) {
  tw.World().Destroy(Find("Player"));
  tw.World().Destroy(Find("Enemy"));
  tw.World().Destroy(Find("Sound"));
  tw.World().Destroy(Find("Results"));
  tw.Step();
  Bar().canTap = true;
  HoldOnZone();
  TapAndStep();
  Bar().canTap = true;
  HoldOffZone();
  TapAndStep();
  EXPECT_FALSE(Bar().canTap);
  EXPECT_TRUE(tw.LogContains("no player fighter"));
  EXPECT_TRUE(tw.LogContains("no enemy"));
}

}  // namespace
