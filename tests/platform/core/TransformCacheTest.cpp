// World values are kept between reads; every change above an object must still reach it.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using namespace platform;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformCache, ChangesAboveAnObjectReachItsWorldValues) {
  test::TestWorld tw;
  SceneObject* root = tw.Create("Root");
  SceneObject* arm = tw.Create("Arm", root);
  SceneObject* hand = tw.Create("Hand", arm);
  arm->transform.SetLocalPosition({1, 0, 0});
  hand->transform.SetLocalPosition({1, 0, 0});
  ExpectNear(hand->transform.Position(), {2, 0, 0});  // read once: now kept

  root->transform.SetLocalPosition({0, 5, 0});  // two levels up
  ExpectNear(hand->transform.Position(), {2, 5, 0});
  root->transform.SetLocalEulerAngles({0, 0, 90});
  ExpectNear(hand->transform.Position(), {0, 7, 0});
  arm->transform.SetLocalScale({2, 2, 2});
  ExpectNear(hand->transform.Position(), {0, 8, 0});
  EXPECT_NEAR(hand->transform.LossyScale().x, 2, 1e-4f);

  SceneObject* other = tw.Create("Other");
  other->transform.SetLocalPosition({-10, 0, 0});
  hand->SetParent(other, true);  // keeps where it is in the world
  ExpectNear(hand->transform.Position(), {0, 8, 0});
  other->transform.SetLocalPosition({-20, 0, 0});
  ExpectNear(hand->transform.Position(), {-10, 8, 0});
  root->transform.SetLocalPosition({100, 100, 0});  // no longer above it
  ExpectNear(hand->transform.Position(), {-10, 8, 0});
  hand->SetParent(nullptr, false);  // keeps its local values
  ExpectNear(hand->transform.Position(), hand->transform.LocalPosition());
}

}  // namespace
