// Kinematic bodies with only trigger boxes, which the runtime moves itself: the same path as
// Box2D's, seen by triggers and rays, and back in Box2D once they stop being trigger-only.
#include <gtest/gtest.h>

#include <box2d/box2d.h>
#include <utility>

#include "PhysicsTestKit.h"
#include "platform/physics/Physics.h"

using namespace platform;
using namespace test::physics;
using Strings = std::vector<std::string>;

namespace {

// Compares bodies that the runtime moves itself with what Box2D would do, then checks that
// triggers, rays and solid boxes still treat them properly. A shot is a kinematic body with a
// trigger box; setting its velocity and stepping moves it. Making it solid or dynamic, or adding a
// solid box, must hand it back to Box2D without losing its motion. The report list is shared, so
// the fixture empties it first.
struct LooseBodies : ::testing::Test {
  LooseBodies() { Reports().clear(); }
  test::TestWorld tw;
};

// Where Box2D itself puts a kinematic body after some steps at a velocity, and how fast it goes.
std::pair<b2Vec2, b2Vec2> Box2DTravel(Vec2 start, Vec2 velocity, int steps) {
  // Gravity is on, as in the runtime, but a kinematic body does not respond to it.
  b2World world({0, -9.81f});
  b2BodyDef def;
  def.type = b2_kinematicBody;
  def.position = {start.x, start.y};
  def.linearVelocity = {velocity.x, velocity.y};
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(0.1f, 0.1f);
  body->CreateFixture(&box, 1)->SetSensor(true);
  for (int i = 0; i < steps; ++i) world.Step(TimeState::FIXED_STEP, 8, 3);
  return {body->GetPosition(), body->GetLinearVelocity()};
}

struct TravelCase {
  const char* name;
  Vec2 start, velocity;
};

class LooseTravel : public LooseBodies, public ::testing::WithParamInterface<TravelCase> {};

TEST_P(LooseTravel, FollowsBox2DsPathExactly) {
  const TravelCase& tc = GetParam();
  SceneObject* shot = MakeBox(tw, {"Shot", tc.start, {0.2f, 0.2f}, Kind::Kinematic, true});
  auto* body = shot->GetComponent<Rigidbody2D>();
  body->SetVelocity(tc.velocity);
  StepPhysics(tw, 37);
  auto [position, velocity] = Box2DTravel(tc.start, tc.velocity, 37);
  // Exact equality, not a tolerance: the runtime has to round as Box2D does at each of the 37
  // steps, so even a reordered sum in its movement code can break this.
  EXPECT_EQ(Pos(shot), (Vec2{position.x, position.y}));
  // Box2D allows 2 m of travel in one step. At 250 m/s a step of 0.02 s would cover 5 m, so the
  // velocity is cut to 100 m/s and must be read back as such.
  EXPECT_EQ(body->velocity(), (Vec2{velocity.x, velocity.y}));  // clamped as Box2D clamps
}

INSTANTIATE_TEST_SUITE_P(Cases, LooseTravel,
                         ::testing::Values(TravelCase{"Slow", {-3, 0.5f}, {6, 0}},
                                           TravelCase{"Slanted", {1.25f, -2}, {-7.5f, 2.25f}},
                                           TravelCase{"AboveTheSpeedLimit", {0, 0}, {250, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooseBodies, VelocityMovedShotMeetsTriggersAndRaysWhereItIs) {
  MakeBox(tw, {"Fighter", {0, 0}, {1, 2}, Kind::Dynamic, false, 0});
  SceneObject* shot = MakeBox(tw, {"Shot", {-3, 0}, {0.3f, 0.3f}, Kind::Kinematic, true});
  shot->GetComponent<Rigidbody2D>()->SetVelocity({6, 0});
  StepPhysics(tw, 25);  // at x = 0, inside the fighter
  EXPECT_EQ(Reports(), (Strings{"Fighter+Shot", "Shot+Fighter"}));
  auto hits = Physics::RaycastAll({0, 5}, {0, -1}, 10);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].collider->Object().name, "Shot");
  // Hits come nearest first. The fighter's top at y = 1 is 4 from the start and the shot's top at
  // 0.15 is 4.85.
  EXPECT_NEAR(hits[1].distance, 4.85f, 1e-4f);
  auto inside = Physics::RaycastAll(Pos(shot), {0, 1}, 0.1f);  // starts in both: ties go by creation
  ASSERT_EQ(inside.size(), 2u);
  EXPECT_EQ(inside[1].collider->Object().name, "Shot");
  EXPECT_EQ(inside[1].distance, 0);
  // Another 50 steps at 6 m/s add 6 m, so the overlap has ended and both sides report leaving.
  StepPhysics(tw, 50);  // well past it
  EXPECT_EQ(Reports(), (Strings{"Fighter+Shot", "Shot+Fighter", "Fighter-Shot", "Shot-Fighter"}));
  EXPECT_NEAR(Pos(shot).x, 6, 1e-3f);
}

struct LeaveCase {
  const char* name;
  // A plain function pointer, so the lambdas in the cases cannot capture anything.
  void (*change)(SceneObject&);
  bool pushesTheBox, falls;
};

class LeavesTheLooseSet : public LooseBodies, public ::testing::WithParamInterface<LeaveCase> {};

// A shot heading for a box that floats; what it does once it is no longer trigger-only kinematic.
TEST_P(LeavesTheLooseSet, BodyMovesAndCollidesInBox2DAgain) {
  const LeaveCase& lc = GetParam();
  SceneObject* box = MakeBox(tw, {"Box", {3, 0}, {1, 1}, Kind::Dynamic, false, 0});
  SceneObject* shot = MakeBox(tw, {"Shot", {0, 0}, {0.5f, 0.5f}, Kind::Kinematic, true});
  shot->GetComponent<Rigidbody2D>()->SetVelocity({4, 0});
  // Takes the shot to x = 0.4, so the change happens while it is already under way.
  StepPhysics(tw, 5);
  lc.change(*shot);
  // Unhindered, 40 steps add 3.2 m. The shot touches the box at x = 2.25, which leaves time for a
  // push to show.
  StepPhysics(tw, 40);
  EXPECT_EQ(Pos(box).x > 3.01f, lc.pushesTheBox) << Pos(box).x;
  // The shot made dynamic is still a trigger, so it falls under gravity but does not push the box.
  EXPECT_EQ(Pos(shot).y < -0.5f, lc.falls) << Pos(shot).y;
  // Beyond the 0.4 reached before the change, so a shot that lost its velocity in the handover
  // fails.
  EXPECT_GT(Pos(shot).x, 0.7f);  // kept moving whatever happened
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavesTheLooseSet,
    ::testing::Values(
        LeaveCase{"StaysATrigger", [](SceneObject&) {}, false, false},
        LeaveCase{"BecomesSolid", [](SceneObject& o) { o.GetComponent<BoxCollider2D>()->SetTrigger(false); }, true,
                  false},
        LeaveCase{"BecomesDynamic", [](SceneObject& o) { o.GetComponent<Rigidbody2D>()->SetKinematic(false); }, false,
                  true},
        LeaveCase{"GainsASolidBox",
                  [](SceneObject& o) { o.AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f}; }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LooseBodies, SwitchedOffShotStandsStillAndComesBackWhereItWas) {
  SceneObject* shot = MakeBox(tw, {"Shot", {0, 0}, {0.5f, 0.5f}, Kind::Kinematic, true});
  shot->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
  StepPhysics(tw, 10);
  Vec2 at = Pos(shot);
  shot->SetActive(false);
  StepPhysics(tw, 10);
  EXPECT_EQ(Pos(shot), at);
  // The ray passes through the spot where the shot stands, so an inactive collider must be left
  // out of ray hits too.
  EXPECT_TRUE(Physics::RaycastAll({at.x, 5}, {0, -1}, 10).empty());
  shot->SetActive(true);
  StepPhysics(tw, 10);
  // The velocity survives being switched off: 10 steps at 5 m/s add 1 m, with no catching up for
  // the steps missed.
  EXPECT_NEAR(Pos(shot).x, at.x + 1, 1e-4f);
  EXPECT_EQ(Physics::RaycastAll({Pos(shot).x, 5}, {0, -1}, 10).size(), 1u);
}

}  // namespace
