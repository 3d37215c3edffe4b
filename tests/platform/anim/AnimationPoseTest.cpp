// Tracks pose the object and its children by path: linear and step keys, each property kind,
// and targets that are missing or lack what the track acts on.
#include "platform/anim/AnimTestSupport.h"

using namespace platform;
using namespace animtest;

namespace {

struct AnimationPose : AnimFixture {
  AnimationPose() {
    player = MakePlayer("pose");
    SceneObject* root = &player->Object();
    body = tw.Create("Body", root);
    look = body->AddComponent<FakeLook>();
    arm = tw.Create("Arm", body);
    leg = tw.Create("Leg", body);
    hat = tw.Create("Hat", body);
    arm->transform.SetLocalPosition({9, 9, 5});
  }
  AnimationPlayer* player;
  SceneObject *body, *arm, *leg, *hat;
  FakeLook* look;
};

void ExpectVec(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST_F(AnimationPose, LinearAndStepKeysOnChildrenByPath) {
  player->Play("Move");
  Advance(0.25f);
  ExpectVec(arm->transform.LocalPosition(), {0.5f, 1, 5});  // [x, y] keys leave z alone
  ExpectVec(leg->transform.LocalPosition(), {0, 0, 1});
  Advance(0.25f);
  ExpectVec(leg->transform.LocalPosition(), {1, 1, 1});  // a step key applies from its own time
  Advance(0.25f);
  ExpectVec(arm->transform.LocalPosition(), {1.5f, 3, 5});
  ExpectVec(leg->transform.LocalPosition(), {1, 1, 1});
  Advance(0.5f);  // past the end: the last keys hold
  ExpectVec(arm->transform.LocalPosition(), {2, 4, 5});
  ExpectVec(leg->transform.LocalPosition(), {2, 2, 1});
}

TEST_F(AnimationPose, RotationScaleSpriteAlphaAndActive) {
  player->Play("Move");
  Advance(0.25f);
  EXPECT_NEAR(body->transform.LocalEulerAngles().z, 22.5f, 1e-3f);
  ExpectVec(player->GetTransform().LocalScale(), {1.25f, 1.25f, 1});
  EXPECT_EQ(look->sprite, "open");
  EXPECT_FLOAT_EQ(look->color.a, 1) << "before its first key a track holds that key";
  EXPECT_FLOAT_EQ(look->color.r, 0.5f) << "an alpha track keeps the colour";
  EXPECT_FALSE(hat->ActiveSelf());

  Advance(0.25f);
  EXPECT_NEAR(body->transform.LocalEulerAngles().z, 45, 1e-3f);
  EXPECT_EQ(look->sprite, "closed");
  EXPECT_NEAR(look->color.a, 0.5f, 1e-5f);
  EXPECT_TRUE(hat->ActiveSelf()) << "a track may bring back an inactive child";
}

TEST_F(AnimationPose, StateEndingMidStepLeavesItsFinalPose) {
  player->Play("Wave");
  Advance(0.375f);
  Advance(0.25f);  // Wave ends at 0.5 and Still, which has no tracks, takes over
  EXPECT_EQ(player->CurrentState(), "Still");
  ExpectVec(arm->transform.LocalPosition(), {1, 0, 5});
}

TEST_F(AnimationPose, MissingTargetsAreReportedOnceAndOtherTracksStillApply) {
  player->Play("Broken");
  Advance(0.125f);
  Advance(0.125f);
  EXPECT_EQ(LogLinesContaining("animation track target \"Body/Tail\""), 1);
  EXPECT_EQ(LogLinesContaining("Hero/Body/Arm has no component that shows it"), 1);
  ExpectVec(leg->transform.LocalPosition(), {3, 3, 0});
}

}  // namespace
