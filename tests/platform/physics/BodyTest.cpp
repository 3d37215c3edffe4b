// Rigid bodies: forces over one step, the kinematic switch, script moves, rotation write-back.
#include <gtest/gtest.h>

#include <box2d/box2d.h>
#include <ostream>

#include "PhysicsTestKit.h"
#include "platform/physics/Pose2D.h"

using namespace platform;
using namespace test::physics;

namespace {

// Builds boxes through the test kit, steps physics by fixed steps and compares positions and
// velocities with values worked out by hand. Fields and forces set on a Rigidbody2D, and moves
// made on the transform, are taken up by the next step, which then writes the new pose back to the
// transform. The report list is shared between tests, so the constructor empties it.
struct Bodies : ::testing::Test {
  Bodies() { Reports().clear(); }
  test::TestWorld tw;
};

// Where a 1x1 box of mass 2 is after one step pushed by an impulse, in a bare Box2D world.
float ImpulseTravel(Vec2 impulse) {
  b2World world({0, 0});
  b2BodyDef def;
  def.type = b2_dynamicBody;
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  body->CreateFixture(&box, 2.0f);  // 1 m^2 at 2 kg/m^2
  body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
  // The same step length as the runtime's, with 8 velocity and 3 position iterations.
  world.Step(TimeState::FIXED_STEP, 8, 3);
  return body->GetPosition().x;
}

TEST_F(Bodies, ForceActsOverOneStepOnlyAndMovesLessThanTheSameImpulse) {
  SceneObject* o = MakeBox(tw, {"Acid", {0, 0}, {1, 1}, Kind::Dynamic, false, 0});
  auto* rb = o->GetComponent<Rigidbody2D>();
  rb->mass = 2;
  rb->AddForce({10, 0});  // before the body exists, as on a first frame
  StepPhysics(tw);
  const float dt = TimeState::FIXED_STEP;
  // With a step of 0.02 s this is 10 * 0.02 / 2 = 0.1 m/s.
  EXPECT_NEAR(rb->velocity().x, 10 * dt / 2, 1e-5f);  // force * dt / mass
  float travelled = Pos(o).x;
  StepPhysics(tw, 3);
  EXPECT_NEAR(rb->velocity().x, 10 * dt / 2, 1e-5f);  // gone after its step
  EXPECT_GT(travelled, 0);
  // An impulse of 10 gives 5 m/s and 0.1 m in one step, while the force gives 0.1 m/s and 0.002 m.
  // The bound of 0.01 m therefore fails if the force is applied as an impulse.
  EXPECT_LT(travelled, ImpulseTravel({10, 0}) / 10);
}

TEST_F(Bodies, KinematicSwitchStopsGravityAndSwitchingBackResumesIt) {
  SceneObject* o = MakeBox(tw, {"Hopper", {0, 10}, {1, 1}, Kind::Dynamic});
  auto* rb = o->GetComponent<Rigidbody2D>();
  StepPhysics(tw, 10);
  Vec2 falling = rb->velocity();
  EXPECT_NEAR(falling.y, -9.81f * 10 * TimeState::FIXED_STEP, 1e-3f);

  rb->SetKinematic(true);
  EXPECT_TRUE(rb->isKinematic());
  float y = Pos(o).y;
  StepPhysics(tw, 10);
  // Compared exactly: the switch must hand the velocity over untouched, here about -1.96 m/s.
  EXPECT_EQ(rb->velocity(), falling);  // kept as it was, no gravity
  EXPECT_NEAR(Pos(o).y, y + falling.y * 10 * TimeState::FIXED_STEP, 1e-3f);

  rb->SetVelocity({0, 0});
  rb->AddForce({0, 500});  // forces do not move a kinematic body
  y = Pos(o).y;
  StepPhysics(tw, 5);
  // Exact as well, since a kinematic body at zero velocity has nothing to move it.
  EXPECT_EQ(Pos(o).y, y);

  rb->SetKinematic(false);
  EXPECT_FALSE(rb->isKinematic());
  StepPhysics(tw, 5);
  // Five steps of gravity from rest, about -0.98 m/s. The force of 500 added while kinematic must
  // not have been stored and released by the switch.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 5 * TimeState::FIXED_STEP, 1e-3f);
  EXPECT_LT(Pos(o).y, y);
}

TEST_F(Bodies, ScriptMovesOfDynamicBodiesAreKeptWithTheirVelocity) {
  SceneObject* o = MakeBox(tw, {"Runner", {0, 0}, {1, 1}, Kind::Dynamic, false, 0});
  auto* rb = o->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1, 0});
  StepPhysics(tw, 5);
  EXPECT_NEAR(Pos(o).x, 5 * TimeState::FIXED_STEP, 1e-4f);
  o->transform.SetPosition({5, 5, 0});
  StepPhysics(tw);
  // The step starts from the scripted position and still adds its own travel: 5 + 1 * 0.02.
  EXPECT_NEAR(Pos(o).x, 5 + TimeState::FIXED_STEP, 1e-4f);
  EXPECT_NEAR(Pos(o).y, 5, 1e-5f);
  EXPECT_EQ(rb->velocity(), (Vec2{1, 0}));
}

TEST_F(Bodies, InactiveBodiesNeitherMoveNorCollide) {
  SceneObject* ground = MakeBox(tw, {"Ground", {0, -0.5f}, {10, 1}});
  SceneObject* box = MakeBox(tw, {"Box", {0, 1}, {1, 1}, Kind::Dynamic});
  box->SetActive(false);
  StepPhysics(tw, 10);
  EXPECT_EQ(Pos(box), (Vec2{0, 1}));
  ground->SetActive(false);
  box->SetActive(true);
  StepPhysics(tw, 50);
  // A free fall of 50 steps from y = 1 ends near -4; a ground still colliding would hold the box
  // at 0.5.
  EXPECT_LT(Pos(box).y, -2);
}

struct SlopeCase {
  const char* label;
  bool fixedRotation;
  bool facingLeft;
  float expectedAngle;  // degrees in the plane
};
void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.label; }

class Slope : public Bodies, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(Slope, BoxSettlingOnATurnedGroundTurnsWithItUnlessFixed) {
  const SlopeCase& c = GetParam();
  SceneObject* ground = MakeBox(tw, {"Ground", {0, 0}, {20, 1}});
  ground->transform.SetRotation(Quat::Euler(0, 0, 20));
  SceneObject* box = MakeBox(tw, {"Box", {0, 2}, {1, 1}, Kind::Dynamic});
  box->GetComponent<Rigidbody2D>()->fixedRotation = c.fixedRotation;
  if (c.facingLeft) box->transform.SetRotation(Quat::Euler(0, 180, 0));
  tw.StepSeconds(3);
  // The angle is read the same way for both facings: the left-facing box also ends at 20, not -20.
  EXPECT_NEAR(Pose2D::Of(box->transform).angle * RAD2DEG, c.expectedAngle, 1.0f);
  // Writing the angle back must keep the half turn about y, or the box would flip to face right.
  EXPECT_EQ(box->transform.FacingRight(), !c.facingLeft);
}

INSTANTIATE_TEST_SUITE_P(Rotations, Slope,
                         ::testing::Values(SlopeCase{"Free", false, false, 20}, SlopeCase{"Fixed", true, false, 0},
                                           SlopeCase{"FreeFacingLeft", false, true, 20}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
