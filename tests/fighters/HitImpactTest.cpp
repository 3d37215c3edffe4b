// A landed hit in the shipped match: hit-stop on both fighters, the camera's shake, the hit
// fighter's flash and the rising damage; the reduced-motion switch, pause, and a killing blow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/DataScript.h"
#include "fighters/DamageNumber.h"
#include "fighters/EnemyControler.h"
#include "fighters/HitImpact.h"
#include "fighters/PlayerControler.h"
#include "GameRegistry.h"
#include "match/GameController.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Settings.h"
#include "platform/services/Vibration.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"

namespace {

using game::HitImpact;

// Plays hits in the real match scene and reads their marks from the scene itself: animation speed,
// sprite state, camera position and the number objects under the HUD. Each test calls Start before
// touching the fighters, since the pointers and the camera's rest position are filled in there;
// settings can be changed beforehand. The constructor makes its own settings the global ones, and
// the destructor withdraws them before the member is destroyed. After a hit, tests step frames and
// compare with the resting values.
struct HitImpactTest : ::testing::Test {
  test::TestWorld tw{3};
  platform::Settings settings;
  game::EnemyControler* enemy = nullptr;
  game::PlayerControler* player = nullptr;
  platform::Vec3 cameraRest;

  HitImpactTest() {
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
  }
  ~HitImpactTest() override { platform::Settings::Use(nullptr); }

  // The order matters: services, then the scene, then two frames, and only then the fighters and
  // the camera's resting place, which must be read before any hit moves it.
  void Start() {
    game::InstallServicesHook(tw.World());
    tw.LoadScene("match");
    tw.Step(2);
    enemy = game::EnemyControler::instance.Get();
    player = game::PlayerControler::instance.Get();
    ASSERT_TRUE(enemy && player);
    cameraRest = CameraAt();
  }

  static platform::Vec3 CameraAt() { return platform::Camera::Main()->GetTransform().Position(); }
  static bool Frozen(game::AbstractCharacterControler* f) {
    auto* anim = f->GetComponent<platform::AnimationPlayer>();
    // Hit-stop shows as an animation speed of 0; a fighter without an animation player counts as
    // not held.
    return anim && anim->speed == 0;
  }
  std::vector<platform::SpriteRenderer*> Sprites() const {
    return enemy->GetObject().GetComponentsInChildren<platform::SpriteRenderer>();
  }
  bool AnyFlashing() const {
    for (auto* s : Sprites())
      if (s->additive) return true;
    return false;
  }
  std::vector<platform::SceneObject*> Numbers() {
    std::vector<platform::SceneObject*> out;
    if (platform::SceneObject* canvas = tw.World().Find("Canvas/HUD"))
      for (auto* c : canvas->Children())
        if (c->GetComponent<game::DamageNumber>() && !c->IsDestroyed()) out.push_back(c);
    return out;
  }
  // Frames until both fighters move again.
  int FramesHeld() {
    int frames = 0;
    // Goes on while either fighter is held and expects both to be, so a fighter released early is
    // reported instead of just shortening the count.
    while (Frozen(enemy) || Frozen(player)) {
      EXPECT_TRUE(Frozen(enemy) && Frozen(player)) << "the two fighters are held together";
      tw.Step();
      // Ends the loop if the hold is never released, so that the test fails rather than hangs.
      if (++frames > 600) break;
    }
    return frames;
  }
};

TEST_F(HitImpactTest, ALandedHitHoldsShakesFlashesAndPopsItsDamage) {
  Start();
  std::vector<platform::Color> colours;
  // Kept from before the hit, because the flash must give every sprite back its own colour.
  for (auto* s : Sprites()) colours.push_back(s->color);
  ASSERT_FALSE(colours.empty());

  enemy->GetObject().SendMessage("GetDamage", 12.0f);
  // No frame has run yet: hold, flash and number are all in place when the message returns.
  EXPECT_TRUE(Frozen(enemy) && Frozen(player));
  EXPECT_TRUE(AnyFlashing());
  ASSERT_EQ(Numbers().size(), 1u);
  platform::SceneObject* number = Numbers()[0];
  EXPECT_EQ(number->GetComponent<platform::Text>()->text, "12");
  float y0 = number->GetComponent<platform::UiRect>()->anchoredPosition.y;

  tw.Step();
  EXPECT_GT(std::hypot(CameraAt().x - cameraRest.x, CameraAt().y - cameraRest.y), 0.0f) << "the camera shakes";
  EXPECT_GT(number->GetComponent<platform::UiRect>()->anchoredPosition.y, y0) << "the number rises";
  tw.Step();
  EXPECT_FALSE(AnyFlashing()) << "a flash lasts two frames";
  auto sprites = Sprites();
  for (size_t i = 0; i < sprites.size() && i < colours.size(); ++i) EXPECT_EQ(sprites[i]->color, colours[i]);

  // Two frames of the stop were stepped above, so they are added to those still counted here.
  EXPECT_EQ(FramesHeld() + 2, std::lround(HitImpact::STOP / HitImpact::FRAME));
  // The shake was already running during the stop, so a full SHAKE_TIME from here is sure to be
  // past its end.
  tw.StepSeconds(HitImpact::SHAKE_TIME);
  EXPECT_EQ(CameraAt(), cameraRest) << "the camera comes back to rest";
  while (number->GetComponent<game::DamageNumber>()->age < 0.75f * game::DamageNumber::LIFE) tw.Step();
  EXPECT_LT(number->GetComponent<platform::Text>()->color.a, 0.75f) << "the number fades";
  // From 0.75 of its life, 0.3 more makes 1.05, just past the end. The number is then looked up
  // afresh, since the old pointer may no longer be valid.
  tw.StepSeconds(0.3f * game::DamageNumber::LIFE);
  EXPECT_TRUE(Numbers().empty()) << "the number removes itself";
}

TEST_F(HitImpactTest, AKillingBlowHoldsLonger) {
  Start();
  // Less than the 12 sent below, which turns the same hit into a killing one.
  enemy->health = 5;
  enemy->GetObject().SendMessage("GetDamage", 12.0f);
  // Counted straight from the hit, so unlike in the test above no earlier frames have to be added.
  int held = FramesHeld();
  EXPECT_EQ(held, std::lround(HitImpact::KILL_STOP / HitImpact::FRAME));
  EXPECT_GT(held, std::lround(HitImpact::STOP / HitImpact::FRAME));
  // The damage is equal, so the difference comes from the killing flag alone.
  EXPECT_GT(HitImpact::ShakeFor(12, true), HitImpact::ShakeFor(12, false));
}

TEST_F(HitImpactTest, ReducedMotionKeepsTheStopAndTheNumberButNoShakeOrFlash) {
  // Set before the match is loaded, so the scene runs with it from its first frame.
  ASSERT_TRUE(settings.Set("reducedMotion", true));
  Start();
  enemy->GetObject().SendMessage("GetDamage", 30.0f);
  EXPECT_FALSE(AnyFlashing());
  EXPECT_EQ(Numbers().size(), 1u);
  // Every frame is compared, since a shake may pass close to the resting point in any single one.
  for (int i = 0; i < 10; ++i) {
    tw.Step();
    EXPECT_EQ(CameraAt(), cameraRest);
  }
}

// A phone buzzes on a landed hit, longer on a killing blow, unless motion is reduced or the
// player has turned vibration off.
TEST_F(HitImpactTest, ALandedHitBuzzesWhereTheSettingsAllow) {
  struct Case {
    const char* name;
    const char* key;  // a setting turned from its default, or none
    bool value;
    std::vector<int> buzzes;
  } cases[] = {
      {"by default", nullptr, false, {HitImpact::HIT_BUZZ_MS, HitImpact::KILL_BUZZ_MS}},
      {"reduced motion", "reducedMotion", true, {}},
      {"vibration off", "vibration", false, {}},
  };
  Start();
  std::vector<int> buzzes;
  // The callback holds a reference to the local list, so it is taken out again at the end of the
  // test.
  platform::Vibration::SetBackend([&buzzes](int ms) { buzzes.push_back(ms); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts both switches back first, so that one case's setting does not leak into the next.
    ASSERT_TRUE(settings.Set("reducedMotion", false) && settings.Set("vibration", true));
    if (c.key) {
      ASSERT_TRUE(settings.Set(c.key, c.value));
    }
    buzzes.clear();
    // Lands the marks directly, an ordinary hit and then a killing one, which is the order of the
    // expected buzzes.
    HitImpact::Land(*enemy, 12, false);
    HitImpact::Land(*enemy, 99, true);
    EXPECT_EQ(buzzes, c.buzzes);
  }
  platform::Vibration::SetBackend(nullptr);
}

TEST_F(HitImpactTest, PauseHoldsTheStopTheShakeTheFlashAndTheNumber) {
  Start();
  enemy->GetObject().SendMessage("GetDamage", 20.0f);
  // One frame moves the camera off its rest, so there is an offset for the pause to hold.
  tw.Step();
  platform::Vec3 shaken = CameraAt();
  float age = Numbers().at(0)->GetComponent<game::DamageNumber>()->age;
  platform::Time::SetScale(0);
  // Frames keep running while game time stands still; anything that counted frames instead of time
  // would move on here.
  tw.Step(120);
  EXPECT_TRUE(Frozen(enemy) && Frozen(player));
  EXPECT_TRUE(AnyFlashing());
  EXPECT_EQ(CameraAt(), shaken);
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(Numbers()[0]->GetComponent<game::DamageNumber>()->age, age);
  platform::Time::SetScale(1);
  // Long enough for the longest-lived mark, the number, to finish once time runs again.
  tw.StepSeconds(game::DamageNumber::LIFE + HitImpact::SHAKE_TIME);
  EXPECT_FALSE(Frozen(enemy) || Frozen(player) || AnyFlashing());
  EXPECT_EQ(CameraAt(), cameraRest);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(HitImpactTest, AHitThatTakesNothingLeavesNoMark) {
  Start();
  enemy->GetObject().SendMessage("GetDamage", 0.0f);
  // The hit still reaches the enemy, but with no damage there is no hold, no flash and no number.
  EXPECT_FALSE(Frozen(enemy) || AnyFlashing());
  EXPECT_TRUE(Numbers().empty());
}

}  // namespace

namespace {

TEST_F(HitImpactTest, PassingTheStoredBestSaysSoOnceAMatch) {
  Start();
  game::DataScript* store = game::DataScript::Instance.Get();
  game::GameController* match = game::GameController::Instance.Get();
  ASSERT_TRUE(store && match);
  // Two points above the present score: the first two increases only draw level, and the third
  // passes the best.
  store->SaveHiScore(match->score + 2);
  auto bests = [&] {
    int n = 0;
    // The announcement uses the same rising object as the damage numbers, so Numbers finds it and
    // its text tells it apart.
    for (auto* o : Numbers()) n += o->GetComponent<platform::Text>()->text == "NEW BEST!";
    return n;
  };
  match->IncreaseScore();
  match->IncreaseScore();
  EXPECT_EQ(bests(), 0) << "level with the best is not past it";
  // The first of these passes the best and the other three go further beyond it without a second
  // announcement. No frame runs in between, so an extra one could not have faded away unseen.
  for (int i = 0; i < 4; ++i) match->IncreaseScore();
  EXPECT_EQ(bests(), 1);
}

}  // namespace
