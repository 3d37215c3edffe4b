// Leaving the view: every component of a renderer's object hears it once per time it leaves.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Script.h"

using namespace platform;

namespace {

// Checks when scripts are told that their object has left the camera's view. Each test attaches a
// counting script to a sprite, steps once so that the sprite is seen, then moves it and steps
// again. The notice is sent during a step and depends on what the step before saw, so a sprite
// must be found in view first. The last tests cover handlers that destroy or switch off objects in
// the middle of that pass, and a world without an active camera.
struct LeaveCounter : Script {
  int left = 0;
  void OnLeaveView() override { ++left; }
};

struct VisibilityTest : ::testing::Test, test::RenderFixture {
  // The type is registered before a test can add it. The fixture is built anew for every test, so
  // one run registers the same name repeatedly.
  VisibilityTest() { Registry::Global().Register<LeaveCounter>("LeaveCounter"); }
  // Moves and steps exactly once, since a move alone is not noticed until the next step.
  void MoveTo(SpriteRenderer* r, float x) {
    r->Object().transform.SetPosition({x, 0, 0});
    tw.Step();
  }
};

TEST_F(VisibilityTest, OncePerLeaving) {
  SpriteRenderer* r = Sprite("hero");
  auto* first = r->Object().AddComponent<LeaveCounter>();
  auto* second = r->Object().AddComponent<LeaveCounter>();
  auto* elsewhere = Sprite("other")->Object().AddComponent<LeaveCounter>();
  tw.Step();
  EXPECT_EQ(first->left, 0);
  MoveTo(r, 20);
  // Still outside, so these further moves add nothing; only the return to 0 below allows a second
  // leaving, this time on the other side.
  MoveTo(r, 25);
  MoveTo(r, 30);
  EXPECT_EQ(first->left, 1);
  EXPECT_EQ(second->left, 1);
  MoveTo(r, 0);
  MoveTo(r, -20);
  EXPECT_EQ(first->left, 2);
  EXPECT_EQ(second->left, 2);
  EXPECT_EQ(elsewhere->left, 0);
}

// Both renderers go out in the same step, but the notice belongs to the object, so the counter
// sees one and not two.
TEST_F(VisibilityTest, TwoRenderersOfOneObjectLeavingTogetherTellItOnce) {
  SpriteRenderer* r = Sprite("hero");
  r->Object().AddComponent<SpriteRenderer>()->sprite = "circle";
  auto* c = r->Object().AddComponent<LeaveCounter>();
  tw.Step();
  MoveTo(r, 20);
  EXPECT_EQ(c->left, 1);
}

TEST_F(VisibilityTest, TouchingTheEdgeIsStillInView) {
  SpriteRenderer* r = Sprite("hero");  // one unit wide; the view's right edge is at 80/9
  auto* c = r->Object().AddComponent<LeaveCounter>();
  tw.Step();
  // The sprite reaches half a unit to each side. At 0.45 past the edge 0.05 of it is still inside;
  // at 0.6 it is wholly out.
  MoveTo(r, 80.0f / 9 + 0.45f);
  EXPECT_EQ(c->left, 0);
  MoveTo(r, 80.0f / 9 + 0.6f);
  EXPECT_EQ(c->left, 1);
}

TEST_F(VisibilityTest, NeverSeenOrSwitchedOffIsNotLeaving) {
  SpriteRenderer* outside = Sprite("outside", {40, 0, 0});
  auto* a = outside->Object().AddComponent<LeaveCounter>();
  SpriteRenderer* hidden = Sprite("hidden");
  auto* b = hidden->Object().AddComponent<LeaveCounter>();
  tw.Step();
  // Being switched off drops the memory of having been seen. When the sprite comes back at 40 it
  // counts as never seen, not as having left.
  hidden->Object().SetActive(false);
  MoveTo(hidden, 40);
  hidden->Object().SetActive(true);
  tw.Step(3);
  MoveTo(outside, 50);
  EXPECT_EQ(a->left, 0);
  EXPECT_EQ(b->left, 0);
}

TEST_F(VisibilityTest, LeavingWithoutASpriteCountsItsPosition) {
  SpriteRenderer* r = Sprite("hero");
  auto* c = r->Object().AddComponent<LeaveCounter>();
  tw.Step();
  r->sprite = "";  // a fighter's sprite may be emptied; it is still somewhere
  MoveTo(r, 20);
  EXPECT_EQ(c->left, 1);
}

TEST_F(VisibilityTest, ADestroyingHandlerDoesNotDisturbTheOthers) {
  struct Remover : Script {
    void OnLeaveView() override { GetWorld().Destroy(&Object()); }
  };
  Registry::Global().Register<Remover>("Remover");
  SpriteRenderer* a = Sprite("a");
  a->Object().AddComponent<Remover>();
  SpriteRenderer* b = Sprite("b");
  auto* bc = b->Object().AddComponent<LeaveCounter>();
  tw.Step();
  // Watches the object without keeping it alive; the plain pointer must not be used once the
  // handler has destroyed it.
  Ref<SceneObject> aref(&a->Object());
  a->Object().transform.SetPosition({30, 0, 0});
  b->Object().transform.SetPosition({-30, 0, 0});
  tw.Step();
  EXPECT_FALSE(aref);
  EXPECT_EQ(bc->left, 1);
}

TEST_F(VisibilityTest, AHandlerSwitchingOffALaterSpriteKeepsItFromLeaving) {
  // Each sprite is seen after the handlers before it have run, not all of them first.
  struct SwitchOff : Script {
    SceneObject* other = nullptr;
    void OnLeaveView() override { other->SetActive(false); }
  };
  Registry::Global().Register<SwitchOff>("SwitchOff");
  SpriteRenderer* a = Sprite("a");
  auto* off = a->Object().AddComponent<SwitchOff>();
  SpriteRenderer* b = Sprite("b");
  off->other = &b->Object();
  auto* bc = b->Object().AddComponent<LeaveCounter>();
  SpriteRenderer* c = Sprite("c");
  auto* cc = c->Object().AddComponent<LeaveCounter>();
  tw.Step();
  // All three leave in the same step. The handler of a runs first and switches b off before b is
  // looked at, while c, further on, must still be told.
  for (SpriteRenderer* r : {a, b, c}) r->Object().transform.SetPosition({30, 0, 0});
  tw.Step();
  EXPECT_EQ(bc->left, 0);
  EXPECT_EQ(cc->left, 1);
}

TEST_F(VisibilityTest, WithoutACameraNothingLeaves) {
  SpriteRenderer* r = Sprite("hero");
  auto* c = r->Object().AddComponent<LeaveCounter>();
  tw.Step();
  // With no view there is nothing to be outside of, even at 40.
  camera->Object().SetActive(false);
  MoveTo(r, 40);
  EXPECT_EQ(c->left, 0);
}

}  // namespace
