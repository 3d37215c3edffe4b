// The marker: which taps it takes to the bar, the W test key, its motion between the turning
// points, and the target zone's contact.
#include <gtest/gtest.h>

#include "AttackFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

using attacktest::BarFixture;
using game::GameState;

// Starts each test with the first exchange waiting for its tap and the marker moving right at
// speed 2. Judged relies on that speed and direction, so a test that changes them must set them
// back before calling it.
class MarkerTaps : public BarFixture {
 protected:
  void SetUp() override {
    StartFirstExchange();
    ASSERT_TRUE(Bar().canTap);
    Marker().SetSpeed(2);
  }
  // True when the tap stopped the marker and reached the bar.
  bool Judged(float y) {
    // Read before the tap, because TapAndStep also runs the frame in which an ignored tap lets the
    // marker move on.
    float x = MarkerObject().transform.LocalPosition().x;
    TapAndStep(y);
    // A stop zeroes moveSpeed and keeps the old speed in lastSpeed. Asking for both tells a marker
    // stopped from speed 2 apart from one that was already standing.
    bool stopped = Marker().moveSpeed == 0 && Marker().lastSpeed == 2;
    bool moved = MarkerObject().transform.LocalPosition().x > x;
    EXPECT_NE(stopped, moved) << "a judged tap stops the marker, an ignored one lets it move on";
    return stopped && !Bar().canTap && Word().ActiveSelf();
  }
};

// Each row changes one condition of a tap that would otherwise be judged. The limit is 720 * 0.8 =
// 576, and the edge itself belongs to the refused part, so 575 is judged and 576 is not.
TEST_F(MarkerTaps, TakesTapsBelowTheTopFifthDuringPlayWhileTheBarWaits) {
  // The screen is 720 pixels high: the top fifth starts at 576, counted from the bottom.
  struct Case {
    const char* what;
    float y;
    GameState state;
    bool canTap;
    bool judged;
  } cases[] = {
      {"low tap", 10, GameState::Playing, true, true},
      {"just below the top fifth", 575, GameState::Playing, true, true},
      {"on the top fifth's edge", 576, GameState::Playing, true, false},
      {"in the top fifth", 700, GameState::Playing, true, false},
      {"while paused", 10, GameState::Paused, true, false},
      {"after game over", 10, GameState::GameOver, true, false},
      {"after this exchange's tap", 10, GameState::Playing, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the row before left behind. A judged tap shows the word and leaves 2 in
    // lastSpeed, and either could make a later row look judged.
    Word().SetActive(false);
    Controller().GSM->gameState = c.state;
    Bar().canTap = c.canTap;
    Marker().SetSpeed(2);
    Marker().lastSpeed = 0;
    MarkerObject().transform.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Judged(c.y), c.judged);
    // Only a judged tap may close the bar: the low tap turns true into false, while the paused row
    // keeps its true for a later tap.
    EXPECT_EQ(Bar().canTap, c.canTap && !c.judged);
  }
}

TEST_F(MarkerTaps, NoMatchControllerMeansNoPlay) {
  tw.World().Destroy(Find("Controller"));
  // Lets the destruction take effect before the tap. The tap at y 10 is one the table above shows
  // being judged when a controller is present.
  tw.Step();
  EXPECT_FALSE(Judged(10));
}

TEST_F(MarkerTaps, WKeyReportsATapWhateverTheBarAndMatchSay) {
  // Either of these two settings alone makes a screen tap ignored, so a stop further down can come
  // only from the key.
  Bar().canTap = false;
  Controller().GSM->gameState = GameState::Paused;
  tw.PressKey(platform::Key::W);
  tw.Step();
  EXPECT_FALSE(Word().ActiveSelf()) << "the W key counts only with the test keys switched on";
  EXPECT_EQ(Marker().moveSpeed, 2);

  tw.Input().SetDevKeys(true);
  tw.PressKey(platform::Key::W);
  tw.Step();
  EXPECT_EQ(Marker().moveSpeed, 0);
  EXPECT_EQ(Marker().lastSpeed, 2);
  EXPECT_TRUE(Word().ActiveSelf());
  EXPECT_EQ(Picture(), "MISS");  // the marker left its start on the left, away from the zone
}

// Switching the bar off and on must neither restart the schedule nor move the marker. The position
// is compared before any new frame runs, and the last step shows that the motion then resumes by
// itself.
TEST_F(MarkerTaps, InactiveBarKeepsItsMarkerAndCounters) {
  platform::SceneObject& bar = *Find("Bar");
  int32_t round = Bar().currentRound, index = Bar().currentIndexInMode;
  platform::Vec3 at = MarkerObject().transform.Position();
  bar.SetActive(false);
  tw.StepSeconds(0.5f);
  bar.SetActive(true);
  EXPECT_EQ(MarkerObject().transform.Position(), at);
  EXPECT_EQ(Bar().currentRound, round);
  EXPECT_EQ(Bar().currentIndexInMode, index);
  tw.Step();
  EXPECT_GT(MarkerObject().transform.Position().x, at.x);
}

// A marker of its own, with the turning points at -1 and 1.
class MarkerMotion : public ::testing::Test {
 protected:
  // The members below are built from tw in the order they are declared, so tw must stay first, and
  // holder must come before object.
  test::TestWorld tw;
  platform::SceneObject* holder = tw.Create("Holder");
  platform::SceneObject* object = tw.Create("Marker", holder);
  game::MovingPart* marker = object->AddComponent<game::MovingPart>();

  MarkerMotion() {
    // The offset parent makes world x differ from local x by 10. A marker that compared its world
    // position with the turning points would always seem to be beyond the right one.
    holder->transform.SetPosition({10, 5, 0});
    marker->leftX = -1;
    marker->rightX = 1;
  }
  float X() const { return object->transform.LocalPosition().x; }
  void Place(float x, float speed) {
    // The odd y and z make side effects visible: a frame must keep y at 0.5 but bring z from 3 to
    // 0.
    object->transform.SetLocalPosition({x, 0.5f, 3});
    marker->SetSpeed(speed);
  }
  void Frame(float seconds = 0.02f) { tw.World().Step(seconds); }
};

TEST_F(MarkerMotion, MovesInLocalUnitsAndTurnsOncePastATurningPoint) {
  Place(0, 3);
  Frame();
  EXPECT_FLOAT_EQ(X(), 0.06f);
  EXPECT_FLOAT_EQ(object->transform.LocalPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(object->transform.LocalPosition().z, 0);

  // The turn depends on the side and the direction together. At 1.5 with speed 3 the marker still
  // moves on to 1.56 and then turns to -3; already at -3 it keeps its speed, or it would flip
  // every frame and never get back.
  struct Case {
    const char* what;
    float x, speed;
    float speedAfter;
  } cases[] = {
      {"beyond the right point, moving right", 1.5f, 3, -3},
      {"beyond the right point, already coming back", 1.5f, -3, -3},
      {"beyond the left point, moving left", -1.5f, -3, 3},
      {"between the points", 0, 3, 3},
      {"standing", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.x, c.speed);
    Frame();
    EXPECT_FLOAT_EQ(X(), c.x + c.speed * 0.02f);  // not clamped
    EXPECT_FLOAT_EQ(marker->moveSpeed, c.speedAfter);
  }
}

TEST_F(MarkerMotion, ComesBackAfterOvershootingAndStandsWhileTimeStands) {
  // One frame covers 3 * 0.02 = 0.06, so the marker goes from 0.99 to 1.05, turns there, and is
  // back near 0.99 after the next frame.
  Place(0.99f, 3);
  Frame();
  EXPECT_GT(X(), 1);
  Frame();
  EXPECT_LT(X(), 1.05f);
  // 200 frames make 12 units of travel, enough to cross between the points several times. The
  // overshoot may never exceed one frame's step, hence the limit of 1.06.
  for (int i = 0; i < 200; ++i) {
    Frame();
    ASSERT_GE(X(), -1.06f);
    ASSERT_LE(X(), 1.06f);
  }
  float x = X();
  platform::Time::SetScale(0);
  Frame();
  EXPECT_FLOAT_EQ(X(), x);
}

TEST_F(MarkerMotion, StopRemembersTheSpeedAndTheDirectionRoutinePausesThenTurns) {
  marker->SetSpeed(2.5f);
  marker->Stop();
  EXPECT_EQ(marker->moveSpeed, 0);
  EXPECT_EQ(marker->lastSpeed, 2.5f);

  marker->SetSpeed(2);
  marker->ChangeDirection();
  EXPECT_EQ(marker->moveSpeed, -2);

  marker->changeDirectionDelay = 0.5f;
  marker->StartRoutine("ChangeDirectionThread");
  // The routine stops the marker as soon as it is started, before any frame. It still stands after
  // 0.4 s of the 0.5 s delay, and by 0.6 s the -2 it had before the pause has become 2.
  EXPECT_EQ(marker->moveSpeed, 0);
  tw.StepSeconds(0.4f);
  EXPECT_EQ(marker->moveSpeed, 0);
  tw.StepSeconds(0.2f);
  EXPECT_EQ(marker->moveSpeed, 2);
}

TEST_F(MarkerMotion, TargetZoneContactSetsCorrect) {
  // With the parent at the origin and no speed, the marker stays at world x 0, so contacts change
  // only when the test moves a zone.
  holder->transform.SetPosition({0, 0, 0});
  Place(0, 0);
  auto* box = object->AddComponent<platform::BoxCollider2D>();
  box->size = {0.25f, 1};
  box->isTrigger = true;
  // Zones start at x 5, clear of the marker, and differ only in name and tag, so the tag alone
  // decides whether a contact counts.
  auto makeZone = [&](const char* tag) {
    platform::SceneObject* z = tw.Create(tag);
    z->tag = tag;
    z->transform.SetPosition({5, 0, 0});
    z->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    return z;
  };
  platform::SceneObject* zone = makeZone("TargetPart");
  platform::SceneObject* other = makeZone("Skill");
  tw.Step(3);
  EXPECT_FALSE(marker->correct);

  other->transform.SetPosition({0, 0, 0});
  tw.Step(3);
  EXPECT_FALSE(marker->correct) << "only the target zone counts";
  zone->transform.SetPosition({0.3f, 0, 0});
  tw.Step(3);
  EXPECT_TRUE(marker->correct);
  // The target zone still overlaps here. Leaving must check the tag just as entering does, or this
  // exit would clear correct too early.
  other->transform.SetPosition({5, 0, 0});
  tw.Step(3);
  EXPECT_TRUE(marker->correct) << "another collider leaving changes nothing";
  zone->transform.SetPosition({5, 0, 0});
  tw.Step(3);
  EXPECT_FALSE(marker->correct);
}

}  // namespace
