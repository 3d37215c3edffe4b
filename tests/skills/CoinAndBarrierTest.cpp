// The dropped coin's rise and half-second life, and the barrier's size reset when hidden.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "skills/AndroidBarier.h"
#include "skills/ItemDrop.h"
#include "skills/SkillArena.h"

namespace {

using platform::Ref;
using platform::SceneObject;
using skilltest::Near;

using CoinDrop = skilltest::SkillArena;

// One step is a sixtieth of a second, so 30 frames make the half second. Speed 4 gives -0.7 + 4 *
// 0.5 = 1.3, just at the cap; speed 7 would reach 2.8 and is held at 1.3; speed 2 ends at 0.3.
TEST_F(CoinDrop, RisesTwoUnitsAtMostAndIsGoneHalfASecondAfterItsFirstFrame) {
  struct Case {
    float moveSpeed;
    float heightAtHalfSecond;  // it starts at -0.7
  } cases[] = {{4, 1.3f}, {7, 1.3f}, {2, 0.3f}, {0, -0.7f}};
  for (const Case& c : cases) {
    Effects()->GenCoin({1.5f, 8, 0});  // the way a defeated enemy drops it
    SceneObject* coin = RootNamed("Coin");
    ASSERT_NE(coin, nullptr);
    coin->GetComponent<game::ItemDrop>()->moveSpeed = c.moveSpeed;
    // The reference turns false once the coin is destroyed, while the raw pointer would dangle.
    Ref<SceneObject> alive(coin);
    float top = -10;
    for (int frame = 0; frame < 30; ++frame) {
      tw.Step();
      ASSERT_TRUE(alive) << "frame " << frame;
      top = std::max(top, coin->transform.Position().y);
    }
    EXPECT_LE(top, 1.3f + 1e-4f) << c.moveSpeed;
    EXPECT_TRUE(Near(coin->transform.Position(), {1.5f, c.heightAtHalfSecond, 0}, 1e-3f)) << c.moveSpeed;
    // The coin must be gone before the next round, or RootNamed would return this one instead of
    // the new drop.
    tw.Step(2);
    EXPECT_FALSE(alive) << c.moveSpeed;
  }
}

TEST_F(CoinDrop, StandsStillAndStaysWhileGameTimeIsStopped) {
  Effects()->GenCoin({0, 0, 0});
  Ref<SceneObject> coin(RootNamed("Coin"));
  platform::Time::SetScale(0);
  tw.Step(60);
  ASSERT_TRUE(coin);
  EXPECT_TRUE(Near(coin->transform.Position(), {0, -0.7f, 0}));
  platform::Time::SetScale(1);
  // Ten frames are a sixth of a second, short of the coin's half-second life, so it can still be
  // read afterwards.
  tw.Step(10);
  EXPECT_GT(coin->transform.Position().y, -0.7f);
}

using Barrier = skilltest::SkillArena;

TEST_F(Barrier, EveryShowingStartsFromTheSmallSize) {
  SceneObject* o = tw.Create("Barrier");
  auto* barrier = o->AddComponent<game::AndroidBarier>();
  // A size other than the small one is needed here, or the reset could not be seen.
  o->transform.SetLocalScale({1, 1, 1});  // grown by its animation while shown
  tw.Step();
  o->SetActive(false);
  EXPECT_TRUE(Near(o->transform.LocalScale(), {0.5f, 0.5f, 0}));
  o->SetActive(true);
  tw.Step();
  EXPECT_TRUE(Near(o->transform.LocalScale(), {0.5f, 0.5f, 0}));

  // Switching the script itself off counts the same.
  o->transform.SetLocalScale({2, 2, 1});
  barrier->SetEnabled(false);
  EXPECT_TRUE(Near(o->transform.LocalScale(), {0.5f, 0.5f, 0}));
}

}  // namespace
