// Ray casts: every collider crossed, nearest first, triggers in, the ignoring layer out.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/physics/Physics.h"

using namespace platform;
using namespace test::physics;

namespace {

// Casts rays through boxes placed in a test world and compares the hits by object name, distance,
// point and normal. The fixture gives each test its own world. Two of the tests cast before any
// physics step and the third after scripts moved things since the last one, so the queries have to
// reflect current transforms rather than the last step.
struct Rays : ::testing::Test {
  test::TestWorld tw;
};

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->Object().name);
  return out;
}

TEST_F(Rays, FindsEveryColliderNearestFirstAndSkipsTheIgnoringLayer) {
  // Built in an order unlike their distance; no step has run yet.
  MakeBox(tw, {"Zone", {4, 0}, {1, 1}, Kind::Kinematic, true});
  MakeBox(tw, {"Far", {9, 0}});
  MakeBox(tw, {"Hidden", {3, 0}})->layer = Physics::IGNORE_RAYCAST_LAYER;
  MakeBox(tw, {"Wall", {2, 0}, {1, 2}});
  MakeBox(tw, {"Above", {3, 3}});
  // Wall's near face is at 2 - 0.5 = 1.5 and Zone's at 3.5. Far starts at 8.5, beyond the reach of
  // 6, but would be hit if the length 5 scaled the ray to 30.
  auto hits = Physics::RaycastAll({0, 0}, {5, 0}, 6);  // the direction's length does not matter
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Wall", "Zone"}));
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
  EXPECT_EQ(hits[0].normal, (Vec2{-1, 0}));
  EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);
}

TEST_F(Rays, ColliderTheRayStartsInIsCrossedAtDistanceZero) {
  SceneObject* self = MakeBox(tw, {"Player", {0, 0}, {1, 2}, Kind::Dynamic, false, 0});
  MakeBox(tw, {"Enemy", {2, 0}, {1, 2}, Kind::Dynamic, false, 0});
  auto hits = Physics::RaycastAll(self->GetComponent<BoxCollider2D>()->Bounds().center, {1, 0}, 2);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Player", "Enemy"}));
  EXPECT_EQ(hits[0].distance, 0);
  EXPECT_NEAR(hits[1].distance, 1.5f, 1e-4f);
}

TEST_F(Rays, SeeObjectsWhereScriptsLeftThemThisFrame) {
  SceneObject* shot = MakeBox(tw, {"Shot", {-5, 0}, {0.2f, 0.2f}, Kind::Kinematic, true});
  SceneObject* gone = MakeBox(tw, {"Gone", {-1, 0}});
  StepPhysics(tw);
  shot->transform.SetPosition({-3, 0, 0});
  tw.World().Destroy(gone);
  // At its stepped position Shot ended at x = -4.9, out of reach of a ray ending at -4, so finding
  // it proves the move was seen.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0}, {-1, 0}, 4)), (std::vector<std::string>{"Shot"}));
  EXPECT_TRUE(Physics::RaycastAll({0, 0}, {0, 0}, 4).empty());
  EXPECT_TRUE(Physics::RaycastAll({0, 0}, {-1, 0}, 0).empty());
}

}  // namespace
