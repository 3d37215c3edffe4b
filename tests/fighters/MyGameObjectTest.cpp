// Visible game objects: facing from the world rotation, hide and show with the first-frame
// sprite, leaving the view, removal at the end of the frame, and the health bars' sliders.
#include <gtest/gtest.h>

#include "common/MyGameObject.h"
#include "fighters/FighterTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using namespace fightertest;
using platform::Quat;
using platform::Vec2;

namespace {

// Builds small scenes in the fixture's test world, lets a first frame run, then changes something
// and checks what the scripts did. MakeVisible sets the sprite before it adds the script and
// steps, because the script keeps the sprite it finds in its first frame. Later sprite changes in
// the tests therefore differ from the kept one, which makes a restore visible. The bar tests skip
// that helper and go through the published bar instances or a bare bar object.
struct MyGameObjectTest : FighterFixture {
  // A plain visible object showing `sprite`, with its first frame already run.
  game::MyGameObject* MakeVisible(const std::string& sprite, platform::SceneObject* parent = nullptr) {
    platform::SceneObject* o = tw.Create("Thing", parent);
    o->AddComponent<platform::SpriteRenderer>()->SetSprite(sprite);
    auto* g = o->AddComponent<game::MyGameObject>();
    tw.Step();
    return g;
  }
};

TEST_F(MyGameObjectTest, FacesRightOnlyWithoutAWorldTurnAboutTheVerticalAxis) {
  struct Case {
    const char* what;
    // One degree about y is already enough to give -1, so the facing is not a matter of which side
    // the object mostly points to.
    platform::Vec3 euler;
    bool parentTurned;
    int32_t direction;
  } cases[] = {
      {"unrotated", {0, 0, 0}, false, 1},
      {"half a turn about y", {0, 180, 0}, false, -1},
      {"one degree about y", {0, 1, 0}, false, -1},
      {"a turn about the depth axis only", {0, 0, 90}, false, 1},
      {"unrotated under a turned parent", {0, 0, 0}, true, -1},
  };
  for (const auto& c : cases) {
    platform::SceneObject* parent = tw.Create("Parent");
    if (c.parentTurned) parent->transform.SetRotation(Quat::Euler({0, 180, 0}));
    game::MyGameObject* g = MakeVisible("circle", parent);
    // The case's angles are local. Under the parent turned by 180 degrees an unrotated child still
    // has a world turn about y, so the last row expects -1.
    g->GetObject().transform.SetLocalRotation(Quat::Euler(c.euler));
    EXPECT_EQ(g->GetIntDirection(), c.direction) << c.what;
    EXPECT_EQ(g->GetVectorDirection(), (Vec2{static_cast<float>(c.direction), 0})) << c.what;
  }
}

TEST_F(MyGameObjectTest, HideGivesBackTheFirstFrameSpriteAndShowBringsTheObjectBack) {
  game::MyGameObject* g = MakeVisible("circle");
  auto* sprite = g->GetComponent<platform::SpriteRenderer>();
  sprite->SetSprite("box");  // an animation changed the look since
  g->Hide();
  EXPECT_FALSE(g->GetObject().ActiveSelf());
  EXPECT_EQ(sprite->Sprite(), "circle");
  g->Show();
  EXPECT_TRUE(g->GetObject().ActiveSelf());
  EXPECT_EQ(sprite->Sprite(), "circle");
  // Both are reachable by name, for animation events and widgets.
  g->GetObject().SendMessage("Hide");
  // Show had made the object active again, so only the message can have switched it off here.
  EXPECT_FALSE(g->GetObject().ActiveSelf());
}

TEST_F(MyGameObjectTest, LeavingTheViewGivesBackTheStartSpriteWhichAFighterNeverKept) {
  tw.Create("Main Camera")->AddComponent<platform::Camera>();
  game::MyGameObject* plain = MakeVisible("circle");
  game::PlayerControler* fighter = MakePlayer();
  auto* fighterSprite = fighter->GetObject().AddComponent<platform::SpriteRenderer>();
  // The fighter's renderer has a sprite before the step, so there was something its first frame
  // could have kept.
  fighterSprite->SetSprite("box");
  tw.Step();
  // Moves the plain object away from its start sprite; otherwise finding "circle" later would
  // prove nothing.
  plain->GetComponent<platform::SpriteRenderer>()->SetSprite("box");

  plain->GetObject().transform.SetPosition({100, 0, 0});
  fighter->GetObject().transform.SetPosition({-100, 0, 0});  // knocked out of the arena
  tw.Step();
  EXPECT_EQ(plain->GetComponent<platform::SpriteRenderer>()->Sprite(), "circle");
  EXPECT_EQ(fighterSprite->Sprite(), "") << "a fighter has its own first-frame step, so it kept no sprite";
}

TEST_F(MyGameObjectTest, RemoveLetsTheRestOfTheStepRunAndTheObjectGoesAtTheEndOfTheFrame) {
  game::MyGameObject* g = MakeVisible("circle");
  // The reference turns empty when the object is destroyed, so it can still be asked after the
  // step, when g must no longer be used.
  platform::Ref<platform::SceneObject> object(&g->GetObject());
  g->Remove();
  EXPECT_TRUE(object);
  EXPECT_EQ(g->GetIntDirection(), 1) << "the script still answers in the same step";
  tw.Step();
  EXPECT_FALSE(object);
}

TEST_F(MyGameObjectTest, HealthBarsPublishThemselvesAndWriteTheirSlider) {
  MakeBars();
  ASSERT_TRUE(game::PlayerHealthBar::instance && game::EnemyHealthBar::instance);
  game::PlayerHealthBar::instance->SetValue(0.4f);
  game::EnemyHealthBar::instance->SetValue(-0.5f);
  EXPECT_FLOAT_EQ(PlayerBar(), 0.4f);
  EXPECT_FLOAT_EQ(EnemyBar(), -0.5f);
  // The bar keeps the raw value, and only the normalized one is held within 0 to 1: -0.5 reads as
  // 0, and 3 reads as 1.
  EXPECT_FLOAT_EQ(game::EnemyHealthBar::instance->slider->NormalizedValue(), 0) << "shown as empty";
  game::EnemyHealthBar::instance->SetValue(3);
  EXPECT_FLOAT_EQ(game::EnemyHealthBar::instance->slider->NormalizedValue(), 1) << "shown as full";
}

TEST_F(MyGameObjectTest, ABarWithoutASliderSaysSoAndIgnoresValues) {
  auto* bar = tw.Create("Bar")->AddComponent<game::PlayerHealthBar>();
  EXPECT_TRUE(tw.LogContains("has no Slider"));
  // With no slider to write to, the call has to return without touching it.
  bar->SetValue(0.5f);
  EXPECT_FALSE(bar->slider);
}

}  // namespace
