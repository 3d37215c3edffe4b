// Kinematic bodies with only trigger boxes, which the runtime moves itself: the same path as
// Box2D's, seen by triggers and rays, and back in Box2D once they stop being trigger-only.
#include <gtest/gtest.h>

#include <algorithm>
#include <box2d/box2d.h>
#include <string>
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

namespace {

int& WallHits() {
  static int hits = 0;
  return hits;
}

class DiesAtTheWall : public Script {
 public:
  void OnTriggerEnter(Collider2D& other) override {
    if (other.Object().name != "Wall") return;
    ++WallHits();
    GetWorld().Destroy(&Object());
  }
};

const bool DIES_REGISTERED = (Registry::Global().Register<DiesAtTheWall>("DiesAtTheWall"), true);

}  // namespace

// Shots die in their own trigger report one after another, nearest first, so records and boxes
// are taken out of the middle of the packed lists; the others must still move on Box2D's path
// exactly and be found by rays where they are. Every other shot carries a second box.
TEST_F(LooseBodies, ShotsDyingInTheirReportsLeaveTheOthersOnTheirPaths) {
  ASSERT_TRUE(DIES_REGISTERED);
  WallHits() = 0;
  MakeBox(tw, {"Wall", {6, 3.5f}, {1, 10}, Kind::Static, false});
  constexpr int SHOTS = 8;
  const Vec2 velocity{6, 0};
  std::vector<SceneObject*> shots;
  std::vector<Vec2> starts;
  for (int i = 0; i < SHOTS; ++i) {
    Vec2 start{-0.7f * static_cast<float>(i), static_cast<float>(i)};
    SceneObject* shot = MakeBox(tw, {"Shot" + std::to_string(i), start, {0.2f, 0.2f}, Kind::Kinematic, true});
    if (i % 2 == 1) {
      auto* second = shot->AddComponent<BoxCollider2D>();
      second->size = {0.2f, 0.2f};
      second->offset = {0, 0.3f};
      second->isTrigger = true;
    }
    shot->AddComponent<DiesAtTheWall>();
    shot->GetComponent<Rigidbody2D>()->SetVelocity(velocity);
    shots.push_back(shot);
    starts.push_back(start);
  }
  std::vector<Ref<SceneObject>> alive(shots.begin(), shots.end());
  int lastAlive = SHOTS;
  for (int step = 1; step <= 140 && lastAlive > 0; ++step) {
    StepPhysics(tw);
    lastAlive = 0;
    for (int i = 0; i < SHOTS; ++i) {
      SceneObject* shot = alive[static_cast<size_t>(i)].Get();
      if (!shot || shot->IsDestroyed()) continue;
      ++lastAlive;
      b2Vec2 expected = Box2DTravel(starts[static_cast<size_t>(i)], velocity, step).first;
      ASSERT_EQ(Pos(shot), (Vec2{expected.x, expected.y})) << shot->name << " at step " << step;
      auto hits = Physics::RaycastAll({Pos(shot).x, Pos(shot).y + 0.15f}, {0, -1}, 0.3f);
      ASSERT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& h) {
        return &h.collider->Object() == shot;
      })) << shot->name << " at step " << step;
    }
  }
  EXPECT_EQ(lastAlive, 0);
  EXPECT_EQ(WallHits(), SHOTS);  // each heard its enter once, whichever box met the wall first
}

// A body that Box2D moved becomes trigger-only kinematic (as a thrown fighter does) and later
// dynamic again: its speed goes with it both ways and it keeps going where it was.
TEST_F(LooseBodies, LeavesBox2DAndComesBackAtItsSpeed) {
  MakeBox(tw, {"Zone", {3, 0}, {1, 1}, Kind::ColliderOnly, true});
  SceneObject* body = MakeBox(tw, {"Body", {0, 0}, {0.5f, 0.5f}, Kind::Dynamic, false, 0});
  auto* rb = body->GetComponent<Rigidbody2D>();
  rb->SetVelocity({3, 0});
  StepPhysics(tw, 10);
  float x = Pos(body).x;
  body->GetComponent<BoxCollider2D>()->SetTrigger(true);
  rb->SetKinematic(true);
  for (int i = 0; i < 30; ++i) x += TimeState::FIXED_STEP * 3.0f;
  StepPhysics(tw, 30);
  EXPECT_EQ(Pos(body).x, x);
  EXPECT_EQ(rb->velocity(), (Vec2{3, 0}));
  EXPECT_EQ(Reports(), (Strings{"Zone+Body", "Body+Zone"}));  // it crossed the zone's edge loose
  rb->SetKinematic(false);
  StepPhysics(tw, 20);
  EXPECT_NEAR(Pos(body).x, x + 20 * TimeState::FIXED_STEP * 3.0f, 1e-4f);
  EXPECT_EQ(rb->velocity(), (Vec2{3, 0}));
}

// A loose box switched off, on, and resized: rays and triggers see it as it is now.
TEST_F(LooseBodies, BoxSwitchedOffOnAndResizedIsSeenAsItIsNow) {
  MakeBox(tw, {"Zone", {0.8f, 0}, {0.2f, 0.2f}, Kind::ColliderOnly, true});
  SceneObject* shot = MakeBox(tw, {"Shot", {0, 0}, {0.5f, 0.5f}, Kind::Kinematic, true});
  auto* box = shot->GetComponent<BoxCollider2D>();
  auto seen = [](float x) {
    auto hits = Physics::RaycastAll({x, 5}, {0, -1}, 10);
    return std::any_of(hits.begin(), hits.end(), [](const RaycastHit2D& h) { return h.collider->Object().name == "Shot"; });
  };
  StepPhysics(tw);
  EXPECT_TRUE(seen(0));
  EXPECT_FALSE(seen(0.5f));
  box->SetEnabled(false);
  StepPhysics(tw);
  EXPECT_FALSE(seen(0));
  box->SetEnabled(true);
  box->size = {1.6f, 0.5f};  // now reaching the zone
  StepPhysics(tw);
  EXPECT_TRUE(seen(0.5f));
  EXPECT_EQ(Reports(), (Strings{"Zone+Shot", "Shot+Zone"}));
  box->size = {0.5f, 0.5f};
  StepPhysics(tw);
  EXPECT_FALSE(seen(0.5f));
  EXPECT_EQ(Reports(), (Strings{"Zone+Shot", "Shot+Zone", "Zone-Shot", "Shot-Zone"}));
}

// Made static, a moving loose body stops where it is and says so, as a Box2D body does.
TEST_F(LooseBodies, MadeStaticStopsWhereItIs) {
  SceneObject* shot = MakeBox(tw, {"Shot", {0, 0}, {0.5f, 0.5f}, Kind::Kinematic, true});
  auto* rb = shot->GetComponent<Rigidbody2D>();
  rb->SetVelocity({4, 0});
  StepPhysics(tw, 5);
  Vec2 at = Pos(shot);
  rb->bodyType = BodyType::Static;
  StepPhysics(tw, 10);
  EXPECT_EQ(Pos(shot), at);
  EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
}

// A body's write-back sets its world position, so where a child ends up depends on whether its
// parent was written before or after it: in the order the bodies were made, always. A lone
// body beside them is written as it moves; one with a parent or children waits its turn.
TEST_F(LooseBodies, ParentsAndChildrenAreWrittenBackInTheOrderTheyWereMade) {
  SceneObject* early = MakeBox(tw, {"EarlyChild", {0, 2}, {0.2f, 0.2f}, Kind::Kinematic, true});
  SceneObject* parent = MakeBox(tw, {"Parent", {0, 0}, {0.2f, 0.2f}, Kind::Kinematic, true});
  SceneObject* late = MakeBox(tw, {"LateChild", {0, -2}, {0.2f, 0.2f}, Kind::Kinematic, true});
  SceneObject* lone = MakeBox(tw, {"Lone", {5, 5}, {0.2f, 0.2f}, Kind::Kinematic, true});
  early->SetParent(parent);
  late->SetParent(parent);
  for (SceneObject* o : {early, late, lone}) o->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
  parent->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  StepPhysics(tw);
  const float h = TimeState::FIXED_STEP;
  EXPECT_EQ(Pos(parent), (Vec2{h, 0}));
  // Written before its parent moved: carried along by the parent's step as well as its own.
  EXPECT_NEAR(Pos(early).x, h, 1e-6f);
  EXPECT_NEAR(Pos(early).y, 2 + h, 1e-6f);
  // Written after: exactly where its own body went.
  EXPECT_NEAR(Pos(late).x, 0, 1e-6f);
  EXPECT_NEAR(Pos(late).y, -2 + h, 1e-6f);
  EXPECT_EQ(Pos(lone), (Vec2{5, 5 + h}));
}
