// Collider bounds in world space (position, scale, facing, parents) and collider data in files.
#include <gtest/gtest.h>

#include <ostream>

#include "PhysicsTestKit.h"
#include "platform/core/ContentError.h"

using namespace platform;
using namespace test::physics;

namespace {

// Checks where a BoxCollider2D ends up in the world, which triggers it then sets off, and how it
// finds its Rigidbody2D. Tests build objects in a TestWorld or load a fixture scene, then read
// Bounds() directly or step the physics and compare the Reports() list. That list is shared
// between tests, so the Colliders fixture empties it first. Entries come in pairs, one from either
// side of a contact.
std::string Fixture(const std::string& name) {
  return std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/physics/" + name;
}

struct Colliders : ::testing::Test {
  Colliders() { Reports().clear(); }
  test::TestWorld tw;
};

struct BoundsCase {
  const char* label;
  Vec3 parentPosition;
  // Also mirrors the child's local position: in ParentFacingLeft, x is 10 - 1 * 2 - 0.5 = 7.5.
  float parentTurnY;  // degrees about y: 180 faces left
  Vec3 position;      // local to the parent
  float turnY;
  float turnZ;
  Vec3 scale;
  Vec2 expectedCenter;
  Vec2 expectedSize;
};
// GoogleTest finds this by argument type and prints the label for a failing case in place of the
// raw struct.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.label; }

class ColliderBounds : public Colliders, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, FollowPositionScaleAndFacing) {
  const BoundsCase& c = GetParam();
  SceneObject* parent = tw.Create("Parent");
  parent->transform.SetLocalPosition(c.parentPosition);
  parent->transform.SetLocalRotation(Quat::Euler(0, c.parentTurnY, 0));
  parent->transform.SetLocalScale({2, 2, 1});
  SceneObject* o = tw.Create("Box", parent);
  // The parent doubles x and y, so halving here cancels it: for c.scale.x of 2, the local value is
  // 1 and the world value 2.
  o->transform.SetLocalScale({c.scale.x / 2, c.scale.y / 2, 1});  // world scale is c.scale
  o->transform.SetLocalPosition(c.position);
  o->transform.SetLocalRotation(Quat::Euler(0, c.turnY, c.turnZ));
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {2, 1};
  // The offset is scaled and turned with the object. Plain: (1, 2) doubled by the parent is (2,
  // 4), plus the offset gives (2.5, 4.25). FacingLeft takes 0.5 away from x instead, giving 1.5.
  // TurnedQuarter turns the offset into (-0.25, 0.5), giving (1.75, 4.5), and swaps width and
  // height.
  box->offset = {0.5f, 0.25f};
  Bounds2D b = box->Bounds();
  EXPECT_NEAR(b.center.x, c.expectedCenter.x, 1e-4f);
  EXPECT_NEAR(b.center.y, c.expectedCenter.y, 1e-4f);
  EXPECT_NEAR(b.size.x, c.expectedSize.x, 1e-4f);
  EXPECT_NEAR(b.size.y, c.expectedSize.y, 1e-4f);
  EXPECT_NEAR(b.min.x, c.expectedCenter.x - c.expectedSize.x / 2, 1e-4f);
  EXPECT_NEAR(b.max.y, c.expectedCenter.y + c.expectedSize.y / 2, 1e-4f);
}

// Local positions count twice over the parent's scale of 2.
INSTANTIATE_TEST_SUITE_P(
    Poses, ColliderBounds,
    ::testing::Values(BoundsCase{"Plain", {0, 0, 0}, 0, {1, 2, 0}, 0, 0, {1, 1, 1}, {2.5f, 4.25f}, {2, 1}},
                      BoundsCase{"FacingLeft", {0, 0, 0}, 0, {1, 2, 0}, 180, 0, {1, 1, 1}, {1.5f, 4.25f}, {2, 1}},
                      BoundsCase{"Scaled", {0, 0, 0}, 0, {1, 2, 0}, 0, 0, {2, 3, 1}, {3, 4.75f}, {4, 3}},
                      BoundsCase{"ScaledFacingLeft", {0, 0, 0}, 0, {1, 2, 0}, 180, 0, {2, 1, 1}, {1, 4.25f}, {4, 1}},
                      BoundsCase{"ParentFacingLeft", {10, 0, 0}, 180, {1, 0, 0}, 0, 0, {1, 1, 1}, {7.5f, 0.25f}, {2, 1}},
                      BoundsCase{"TurnedQuarter", {0, 0, 0}, 0, {1, 2, 0}, 0, 90, {1, 1, 1}, {1.75f, 4.5f}, {1, 2}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Colliders, FacingLeftMirrorsWhereTheBoxMeetsOthers) {
  SceneObject* fist = tw.Create("Fist");
  fist->transform.SetRotation(Quat::Euler(0, 180, 0));
  auto* box = fist->AddComponent<BoxCollider2D>();
  // The fist stands at the origin facing left, so this offset puts its box around x = -2, where
  // InFront is, and not around 2, where Behind is.
  box->offset = {2, 0};
  box->isTrigger = true;
  fist->AddComponent<TriggerRecorder>();
  MakeBox(tw, {"Behind", {2, 0}, {0.5f, 0.5f}});
  MakeBox(tw, {"InFront", {-2, 0}, {0.5f, 0.5f}});
  StepPhysics(tw);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"Fist+InFront", "InFront+Fist"}));
}

TEST_F(Colliders, ScalingAnObjectGrowsItsBox) {
  SceneObject* beam = MakeBox(tw, {"Beam", {0, 0}, {1, 0.2f}, Kind::ColliderOnly, true});
  // The target's left edge is at 1.2 - 0.1 = 1.1. The beam reaches 0.5 at first, short of it, and
  // 1.5 once scaled by 3.
  MakeBox(tw, {"Target", {1.2f, 0}, {0.2f, 0.2f}});
  StepPhysics(tw);
  EXPECT_TRUE(Reports().empty());
  beam->transform.SetLocalScale({3, 1, 1});
  // Read before the next step: Bounds() follows the new scale without waiting for the physics.
  EXPECT_NEAR(beam->GetComponent<BoxCollider2D>()->Bounds().size.x, 3, 1e-5f);
  StepPhysics(tw);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"Beam+Target", "Target+Beam"}));
}

TEST_F(Colliders, SceneFileSetsBodyAndColliderFields) {
  // The values expected below are those in Arena.json, so the two have to change together.
  tw.LoadScene(Fixture("Arena.json"));
  SceneObject* fighter = tw.World().Find("Fighter");
  ASSERT_NE(fighter, nullptr);
  auto* rb = fighter->GetComponent<Rigidbody2D>();
  auto* box = fighter->GetComponent<BoxCollider2D>();
  ASSERT_TRUE(rb && box);
  EXPECT_EQ(rb->bodyType, BodyType::Kinematic);
  EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
  EXPECT_FLOAT_EQ(rb->mass, 3);
  EXPECT_TRUE(rb->fixedRotation);
  EXPECT_EQ(box->size, (Vec2{1, 2}));
  EXPECT_EQ(box->offset, (Vec2{0.5f, 0}));
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->AttachedRigidbody(), rb);
  StepPhysics(tw);
  EXPECT_EQ(PhysicsOf(tw).OverlapCount(), 0u);  // the fighter's box stands clear of the ground
}

// The collider keeps its rigid body; one added after the collider, even after a step, is seen,
// and a second one added later is not taken for the first.
TEST_F(Colliders, AColliderFindsARigidBodyAddedAfterIt) {
  SceneObject* o = tw.Create("late");
  auto* box = o->AddComponent<BoxCollider2D>();
  StepPhysics(tw);
  // Asking now, with no body there, must not fix the answer at null; the next lines add one and
  // ask again.
  EXPECT_EQ(box->AttachedRigidbody(), nullptr);
  auto* rb = o->AddComponent<Rigidbody2D>();
  EXPECT_EQ(box->AttachedRigidbody(), rb);
  StepPhysics(tw);
  o->AddComponent<Rigidbody2D>();
  EXPECT_EQ(box->AttachedRigidbody(), rb);
  // This collider has no body kept from before, yet it too finds the first of the two.
  auto* second = o->AddComponent<BoxCollider2D>();
  EXPECT_EQ(second->AttachedRigidbody(), rb);
}

TEST_F(Colliders, UnknownBodyTypeNamesTheFileThePathAndTheChoices) {
  try {
    tw.LoadScene(Fixture("BadBodyType.json"));
    // Reached when the load raises nothing; FAIL() records that and leaves the test.
    FAIL() << "expected a content error";
  } catch (const ContentError& e) {
    EXPECT_NE(e.File().find("BadBodyType.json"), std::string::npos);
    EXPECT_EQ(e.JsonPath(), "/objects/0/components/0/bodyType");
    // The words are searched for with their quotes, so the same word unquoted in the text would
    // not do.
    for (const char* word : {"\"dynamic\"", "\"kinematic\"", "\"static\"", "\"floating\""})
      EXPECT_NE(e.Expected().find(word), std::string::npos) << word;
  }
}

}  // namespace
