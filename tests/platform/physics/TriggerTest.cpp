// Trigger reports: once per entry and exit, whatever the bodies, and what a side that goes away
// leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "PhysicsTestKit.h"

using namespace platform;
using namespace test::physics;
using Strings = std::vector<std::string>;

namespace {

// Moves, removes and pauses overlapping boxes, then compares the exact list of trigger reports.
// MakeBox puts a recorder on each box, and the recorders append to one static list shared by all
// tests, so the fixture empties it before each test. Reports arrive during physics steps, so a
// test changes the world, steps, and then reads the list. The order within a pair matters too: the
// expected lists name the object built first as the first receiver.
struct Triggers : ::testing::Test {
  Triggers() { Reports().clear(); }
  test::TestWorld tw;
};

TEST_F(Triggers, ProjectileCrossingAFighterIsReportedOnceEachWayOnBothSides) {
  SceneObject* fighter = MakeBox(tw, {"Fighter", {0, 0}, {1, 2}, Kind::Dynamic, false, 0});
  SceneObject* shot = MakeBox(tw, {"Shot", {-3, 0}, {0.3f, 0.3f}, Kind::Kinematic, true});
  shot->AddComponent<Mover>()->speed = {6, 0};
  // At 6 units per second, 1.5 seconds cover 9 units, enough to enter and fully leave the fighter,
  // which spans x from -0.5 to 0.5.
  tw.StepSeconds(1.5f);  // from x = -3 to x = 6, through the fighter
  EXPECT_EQ(Reports(), (Strings{"Fighter+Shot", "Shot+Fighter", "Fighter-Shot", "Shot-Fighter"}));
  EXPECT_EQ(Pos(fighter), (Vec2{0, 0}));  // a trigger pushes nothing
}

// One pairing of body kinds, run as its own test; reported tells whether the four enter and leave
// reports are expected or none at all.
struct PairCase {
  const char* label;
  BoxDesc mover;  // starts far away; the script puts it inside the other and out again
  BoxDesc still;
  bool reported;
};
// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.label; }

class TriggerPairs : public Triggers, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, OverlapsBetweenAnyKindsOfBodyAreReported) {
  const PairCase& c = GetParam();
  // The still box is built first because the expected list below has it as the first receiver.
  SceneObject* still = MakeBox(tw, c.still);
  SceneObject* mover = MakeBox(tw, c.mover);
  StepPhysics(tw, 2);
  // Two steps at a distance of 9 must stay silent, so that later reports can come only from the
  // moves.
  EXPECT_TRUE(Reports().empty());
  // A mover of size 0.5 then spans x from 0.05 to 0.55 and crosses the still box's edge at 0.5, a
  // partial overlap rather than full containment.
  mover->transform.SetPosition({0.3f, 0.2f, 0});
  // Three steps with the overlap unchanged show that an entry is reported once, not on each step.
  StepPhysics(tw, 3);
  mover->transform.SetPosition({9, 0, 0});
  StepPhysics(tw, 3);
  std::string a = still->name, b = mover->name;
  Strings expected = c.reported ? Strings{a + "+" + b, b + "+" + a, a + "-" + b, b + "-" + a} : Strings{};
  EXPECT_EQ(Reports(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerPairs,
    ::testing::Values(
        PairCase{"KinematicTriggerIntoCollider", {"Shot", {-9, 0}, {0.5f, 0.5f}, Kind::Kinematic, true},
                 {"Wall", {0, 0}}, true},
        PairCase{"ColliderTriggerIntoCollider", {"Zone", {-9, 0}, {0.5f, 0.5f}, Kind::ColliderOnly, true},
                 {"Wall", {0, 0}}, true},
        PairCase{"StaticBodyIntoKinematicTrigger", {"Post", {-9, 0}, {0.5f, 0.5f}, Kind::Static, false},
                 {"Zone", {0, 0}, {1, 1}, Kind::Kinematic, true}, true},
        PairCase{"TriggerIntoTrigger", {"Marker", {-9, 0}, {0.5f, 0.5f}, Kind::Kinematic, true},
                 {"Target", {0, 0}, {1, 1}, Kind::ColliderOnly, true}, true},
        PairCase{"TriggerIntoDynamicTrigger", {"Marker", {-9, 0}, {0.5f, 0.5f}, Kind::ColliderOnly, true},
                 {"Fighter", {0, 0}, {1, 1}, Kind::Dynamic, true, 0}, true},
        PairCase{"SolidsReportNothing", {"Post", {-9, 0}, {0.5f, 0.5f}, Kind::Kinematic, false},
                 {"Wall", {0, 0}}, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Ways for one side of an overlap to vanish; the paused ones set the time scale to 0 first, so
// that no physics step runs between the call and the end of the frame.
enum class GoAway { Deactivate, DisableCollider, Destroy, DestroyWhilePaused, DeactivateThenDestroyWhilePaused };

struct GoneCase {
  const char* label;
  GoAway how;
  Strings expected;  // a disabled collider's object is still there to hear its own leave
};
void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.label; }

class SideGoesAway : public Triggers, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(SideGoesAway, TheOtherSideHearsOneLeave) {
  MakeBox(tw, {"Fighter", {0, 0}, {1, 2}, Kind::Dynamic, false, 0});
  SceneObject* shot = MakeBox(tw, {"Shot", {0, 0}, {0.3f, 0.3f}, Kind::Kinematic, true});
  // The boxes are built overlapping, so one step is enough for both enters.
  StepPhysics(tw);
  ASSERT_EQ(Reports(), (Strings{"Fighter+Shot", "Shot+Fighter"}));
  // Drops the enters, so that what is compared at the end holds just the consequences of going
  // away.
  Reports().clear();
  switch (GetParam().how) {
    case GoAway::Deactivate: shot->SetActive(false); break;
    case GoAway::DisableCollider: shot->GetComponent<BoxCollider2D>()->SetEnabled(false); break;
    case GoAway::Destroy: tw.World().Destroy(shot); break;
    case GoAway::DestroyWhilePaused:  // no step comes before the object is torn down
      Time::SetScale(0);
      tw.World().Destroy(shot);
      break;
    case GoAway::DeactivateThenDestroyWhilePaused:
      Time::SetScale(0);
      shot->SetActive(false);
      tw.World().Destroy(shot);
      break;
  }
  EXPECT_TRUE(Reports().empty());  // never inside the call that sent it away
  // In the paused cases this frame passes without a physics step, so the fighter's leave has to
  // survive until time runs again.
  tw.Step();
  // The scale must be restored before StepPhysics, which loops until the step count rises and
  // would never return at scale 0.
  Time::SetScale(1);
  StepPhysics(tw, 3);
  EXPECT_EQ(Reports(), GetParam().expected);
  // The pair must be forgotten as well as reported; a leftover entry would keep counting as an
  // overlap.
  EXPECT_EQ(PhysicsOf(tw).OverlapCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, SideGoesAway,
                         ::testing::Values(GoneCase{"Deactivate", GoAway::Deactivate, {"Fighter-Shot"}},
                                           GoneCase{"DisableCollider", GoAway::DisableCollider,
                                                    {"Fighter-Shot", "Shot-Fighter"}},
                                           GoneCase{"Destroy", GoAway::Destroy, {"Fighter-Shot"}},
                                           GoneCase{"DestroyWhilePaused", GoAway::DestroyWhilePaused, {"Fighter-Shot"}},
                                           GoneCase{"DeactivateThenDestroyWhilePaused",
                                                    GoAway::DeactivateThenDestroyWhilePaused, {"Fighter-Shot"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Triggers, ReactivatedSideEntersAgain) {
  MakeBox(tw, {"Fighter", {0, 0}, {1, 2}, Kind::Dynamic, false, 0});
  SceneObject* shot = MakeBox(tw, {"Shot", {0, 0}, {0.3f, 0.3f}, Kind::Kinematic, true});
  StepPhysics(tw);
  shot->SetActive(false);
  StepPhysics(tw);
  shot->SetActive(true);
  StepPhysics(tw, 2);
  // There is no Shot-Fighter in the middle because the inactive shot does not hear its own leave,
  // yet the return counts as a fresh entry for both sides.
  EXPECT_EQ(Reports(), (Strings{"Fighter+Shot", "Shot+Fighter", "Fighter-Shot", "Fighter+Shot", "Shot+Fighter"}));
}

// A projectile that removes itself on its first hit, as skill objects do.
class RemoveOnHit : public Script {
 public:
  void OnTriggerEnter(Collider2D&) override { GetWorld().Destroy(&Object()); }
};
// The comma expression registers the class while statics are initialised, before a test can add it
// as a component.
const bool REMOVE_ON_HIT_REGISTERED = (Registry::Global().Register<RemoveOnHit>("RemoveOnHit"), true);

TEST_F(Triggers, ProjectileRemovedByItsFirstHitHearsNoMoreButBothTargetsHearItLeave) {
  MakeBox(tw, {"Left", {-0.4f, 0}, {0.6f, 2}, Kind::Dynamic, false, 0});
  MakeBox(tw, {"Right", {0.4f, 0}, {0.6f, 2}, Kind::Dynamic, false, 0});
  // The shot spans -0.15 to 0.15 and reaches 0.05 into each target, whose inner edges are at -0.1
  // and 0.1, so a single step finds both overlaps.
  SceneObject* shot = MakeBox(tw, {"Shot", {0, 0}, {0.3f, 0.3f}, Kind::Kinematic, true});
  shot->AddComponent<RemoveOnHit>();
  StepPhysics(tw);
  tw.Step();  // the end of the frame frees the shot
  StepPhysics(tw, 2);
  // Right still hears the shot enter after Left's hit marked it for destruction, but there is no
  // Shot+Right: the marked shot receives nothing further.
  EXPECT_EQ(Reports(), (Strings{"Left+Shot", "Shot+Left", "Right+Shot", "Left-Shot", "Right-Shot"}));
}

TEST_F(Triggers, NothingStepsWhileTimeStandsStill) {
  SceneObject* faller = MakeBox(tw, {"Faller", {5, 5}, {1, 1}, Kind::Dynamic});
  MakeBox(tw, {"Fighter", {0, 0}, {1, 2}, Kind::Dynamic, false, 0});
  SceneObject* shot = MakeBox(tw, {"Shot", {-3, 0}, {0.3f, 0.3f}, Kind::Kinematic, true});
  StepPhysics(tw);
  Vec2 before = Pos(faller);
  uint64_t steps = PhysicsOf(tw).StepCount();
  Time::SetScale(0);
  // Teleports the shot into the fighter while paused; the overlap may be reported only once steps
  // resume.
  shot->transform.SetPosition({0, 0, 0});
  tw.Step(30);
  EXPECT_EQ(PhysicsOf(tw).StepCount(), steps);
  EXPECT_EQ(Pos(faller), before);
  EXPECT_TRUE(Reports().empty());
  Time::SetScale(1);
  StepPhysics(tw);
  EXPECT_EQ(Reports(), (Strings{"Fighter+Shot", "Shot+Fighter"}));
  // Faller keeps the default gravity scale of 1, so a lower y proves that the simulation itself
  // resumed, not just the reports.
  EXPECT_LT(Pos(faller).y, before.y);
}

TEST_F(Triggers, SolidBoxRestsOnTheGroundUntilItBecomesATrigger) {
  MakeBox(tw, {"Ground", {0, -0.5f}, {10, 1}});
  SceneObject* box = MakeBox(tw, {"Box", {0, 1.5f}, {1, 1}, Kind::Dynamic});
  tw.StepSeconds(2);
  // The ground's top is at -0.5 + 0.5 = 0, so a box of height 1 rests with its centre at 0.5.
  EXPECT_NEAR(Pos(box).y, 0.5f, 0.02f);
  EXPECT_TRUE(Reports().empty());
  // Switching to a trigger in mid-contact must remove the support and count as an entry, though
  // the solid contact before it reported nothing.
  box->GetComponent<BoxCollider2D>()->SetTrigger(true);
  tw.StepSeconds(1.5f);
  EXPECT_LT(Pos(box).y, -1.0f);
  EXPECT_EQ(Reports(), (Strings{"Ground+Box", "Box+Ground", "Ground-Box", "Box-Ground"}));
}

// Uses no fixture because the world has to be destroyed inside the test; the static report list
// outlives it and can still be read afterwards.
TEST(TriggerTeardown, TearingTheWorldDownReportsNothing) {
  Reports().clear();
  auto world = std::make_unique<test::TestWorld>();
  // The shot first, so that it leaves the world before the fighter does.
  SceneObject* shot = MakeBox(*world, {"Shot", {0, 0}, {0.3f, 0.3f}, Kind::Kinematic, true});
  MakeBox(*world, {"Fighter", {0, 0}, {1, 2}, Kind::Dynamic, false, 0});
  StepPhysics(*world);
  Reports().clear();
  world->World().Destroy(shot);  // marked, and the world goes before the frame ends
  world.reset();
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
