// The match scene loads and runs without errors, starts with its panels hidden and its timing
// bar open, and every list, picture, button and spawner it names fits what the classes expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "attack/MovingPart.h"
#include "attack/ResultText.h"
#include "attack/StatusBar.h"
#include "content/ContentChecks.h"
#include "defend/ArrowScript.h"
#include "defend/MoveListController.h"
#include "match/BackgroundController.h"
#include "match/EnemySpawner.h"
#include "match/GameController.h"
#include "match/PlayerSpawner.h"
#include "platform/core/ContentError.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"
#include "skills/EffectHelper.h"
#include "skills/GormBodyPart.h"
#include "skills/ItemDrop.h"
#include "skills/SkillObject.h"
#include "skills/SpecialEffectsHelper.h"

using namespace platform;

namespace {

// Each test gets a new fixture and so its own freshly loaded scene; spawning objects or moving a
// slider in one test can't disturb another through the scene.
class MatchScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A content error becomes a fatal failure that carries its own text. Because it is raised in
    // SetUp, gtest skips the test body, so no test runs against a scene that failed to load.
    try {
      w.LoadScene("match");
    } catch (const ContentError& e) {
      FAIL() << e.what();
    }
  }
  // Gives null both when no object has that path and when the object lacks a T, so a null result
  // alone doesn't tell which of the two went wrong.
  template <class T>
  T* Find(const std::string& path) {
    SceneObject* o = content::ByPath(w.World(), path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Returns the first T met in root order, without checking that there is no second one. Passing
  // true takes in switched-off objects, which is how the controller on the hidden move list is
  // found. When there is none, the failure recorded here is not fatal, so callers still need their
  // own ASSERT to stop before using the null.
  template <class T>
  T* Only() {
    for (SceneObject* r : w.World().Roots())
      if (T* t = r->GetComponentInChildren<T>(true)) return t;
    ADD_FAILURE() << "no such script in the scene";
    return nullptr;
  }
  test::TestWorld w;
};

bool InCatalogue(const std::string& sprite) { return SpriteCatalogue::Global().Contains(sprite); }

TEST_F(MatchScene, RunsWithoutLoggedErrors) {
  w.StepSeconds(3);
  EXPECT_EQ(Log::ErrorCount(), 0);
  // Prints every log line, not just the errors, so that a failure shows what led up to it.
  if (Log::ErrorCount() > 0)
    for (auto& line : Log::Lines()) ADD_FAILURE() << line;
}

TEST_F(MatchScene, StartsWithPanelsHiddenAndTheTimingBarOpen) {
  // No frame is stepped before these checks, so they see the scene as loading leaves it.
  game::GameController* gc = Only<game::GameController>();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->statusBar->ActiveSelf());
  EXPECT_FALSE(gc->movelist->ActiveSelf());
  EXPECT_FALSE(gc->pausePanel->ActiveSelf());
  EXPECT_FALSE(gc->gameoverPanel->ActiveSelf());
  EXPECT_FALSE(gc->rewardVideoPanel->ActiveSelf());
  EXPECT_FALSE(gc->rewardVideoBtn->ActiveSelf());
  EXPECT_TRUE(gc->infoGroup->ActiveSelf());
  game::StatusBar* bar = gc->statusBar->GetComponent<game::StatusBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->readyText->ActiveSelf());
  // The bar itself is open, but the marker's script must start switched off.
  EXPECT_FALSE(bar->movingPart->GetComponent<game::MovingPart>()->Enabled());
  auto* list = gc->movelist->GetComponent<game::MoveListController>();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->bossCounter->ActiveSelf());
  // The result word must be live on the first frame so that it finds its renderer.
  EXPECT_TRUE(Find<game::ResultText>("ResultText")->Object().ActiveSelf());
}

TEST_F(MatchScene, PictureListsNameCatalogueSprites) {
  auto* bg = Only<game::BackgroundController>();
  ASSERT_NE(bg, nullptr);
  EXPECT_GE(bg->backgrounds.size(), 3u);
  // At least as many colours as backgrounds, so an index that is valid for a background is valid
  // for a colour too.
  EXPECT_GE(bg->colors.size(), bg->backgrounds.size());
  for (auto& s : bg->backgrounds) EXPECT_TRUE(InCatalogue(s)) << s;

  auto* result = Find<game::ResultText>("ResultText");
  ASSERT_NE(result, nullptr);
  ASSERT_GE(result->textSprite.size(), 5u);
  // A set drops repeats, so equal sizes mean that no picture is listed twice.
  EXPECT_EQ(std::set<std::string>(result->textSprite.begin(), result->textSprite.end()).size(),
            result->textSprite.size());
  for (auto& s : result->textSprite) EXPECT_TRUE(InCatalogue(s)) << s;

  auto* list = Only<game::MoveListController>();
  ASSERT_NE(list, nullptr);
  // A negative numArrow also fails here, since the cast turns it into a huge size.
  ASSERT_GE(list->arrows.size(), static_cast<size_t>(list->numArrow));
  EXPECT_GE(list->numArrow, 3);
  for (auto& a : list->arrows) {
    // Fatal, because the lines below read through the reference.
    ASSERT_TRUE(a);
    ASSERT_EQ(a->sprites.size(), 6u);
    EXPECT_EQ(std::set<std::string>(a->sprites.begin(), a->sprites.end()).size(), 6u) << "looks must differ";
    for (auto& s : a->sprites) EXPECT_TRUE(InCatalogue(s)) << s;
  }
}

TEST_F(MatchScene, TimingBarKeepsTheZoneWhereTheMarkerRuns) {
  auto* bar = Only<game::StatusBar>();
  ASSERT_NE(bar, nullptr);
  ASSERT_GE(bar->speedOfMode123.size(), 4u);
  for (float s : bar->speedOfMode123) EXPECT_GT(s, 0);
  // Strictly less, so that the highest round is still a valid index into the speeds: with four
  // speeds it may be 3 at most.
  EXPECT_LT(static_cast<size_t>(bar->maxRoundInCurrentMode), bar->speedOfMode123.size());
  EXPECT_GT(bar->startDelay, 0);
  EXPECT_EQ(bar->targetPart->tag, "TargetPart");
  EXPECT_TRUE(bar->targetPart->GetComponent<BoxCollider2D>()->isTrigger);
  EXPECT_TRUE(bar->movingPart->GetComponent<BoxCollider2D>()->isTrigger);
  auto* marker = bar->movingPart->GetComponent<game::MovingPart>();
  ASSERT_LT(marker->leftX, marker->rightX);
  float left = bar->topLeft->transform.Position().x, right = bar->topRight->transform.Position().x;
  ASSERT_LT(left, right);
  // The widest zone (1 unit) at either end still lies on the marker's path.
  float barX = bar->Object().transform.Position().x;
  // leftX and rightX are offsets from the bar's own x, while the two corners are world positions,
  // hence the added barX. A zone 1 unit wide centred on a corner reaches 0.5 beyond it: with the
  // left corner at -3, the marker has to get to -3.5 or further.
  EXPECT_LE(barX + marker->leftX, left - 0.5f);
  EXPECT_GE(barX + marker->rightX, right + 0.5f);
  EXPECT_FLOAT_EQ(bar->startPosition->transform.Position().x, barX + marker->leftX);
}

TEST_F(MatchScene, ButtonsReachTheControllerHandlers) {
  std::set<std::string> bound;
  // Hidden buttons are included, since the panels that hold some of them start switched off.
  for (auto* b : content::ByPath(w.World(), "Canvas")->GetComponentsInChildren<Button>(true)) {
    EXPECT_FALSE(b->onClick.empty()) << b->Object().Path();
    for (auto& binding : b->onClick) {
      ASSERT_TRUE(binding.target) << b->Object().Path();
      EXPECT_TRUE(content::Reaches(*binding.target, binding.operation, KindOf(binding.argument)))
          << b->Object().Path() << " -> " << binding.operation;
      bound.insert(binding.operation);
    }
  }
  // The loop above proves that each binding leads somewhere; this proves the reverse, that each of
  // these operations has a button. One dropped from the scene would otherwise go unnoticed.
  for (const char* op : {"Pause", "Resume", "Quit", "Replay", "Share", "Rate", "RewardVideoBtnClick",
                         "ClickYesToWatchVideo", "ClickNoToWatchVideo"})
    EXPECT_TRUE(bound.count(op)) << "no button calls " << op;
}

TEST_F(MatchScene, HudKeepsClearOfTheMarkerTapsAndItself) {
  Rect pause;
  for (auto* b : content::ByPath(w.World(), "Canvas")->GetComponentsInChildren<Button>(true))
    for (auto& binding : b->onClick)
      if (binding.operation == "Pause") pause = b->ScreenRect();
  // Taps in the top fifth never stop the marker, so the pause button lives there.
  EXPECT_GE(pause.min.y, 720.0f * 4 / 5);
  Rect player = Find<UiRect>("Canvas/HUD/PlayerHealth")->ScreenRect();
  Rect enemy = Find<UiRect>("Canvas/HUD/EnemyHealth")->ScreenRect();
  // Together these three checks order the HUD from left to right as player bar, x 640, enemy bar,
  // pause button, so none of them can overlap.
  EXPECT_LT(player.max.x, 640);
  EXPECT_GT(enemy.min.x, 640);
  EXPECT_LE(enemy.max.x, pause.min.x);
  EXPECT_GE(player.min.y, 720.0f * 4 / 5);
  EXPECT_GE(enemy.min.y, 720.0f * 4 / 5);
  EXPECT_NE(Find<Slider>("Canvas/HUD/PlayerHealth"), nullptr);
  EXPECT_NE(Find<Slider>("Canvas/HUD/EnemyHealth"), nullptr);
}

// A fighter with health left must not look beaten: the fill grows from an end that the bar's
// icon leaves uncovered, and its picture is wide enough that the crop of the last point of health
// still holds a whole texel (a crop rounded to none draws nothing).
TEST_F(MatchScene, HealthBarsShowTheLastPointOfHealth) {
  for (const char* bar : {"Canvas/HUD/PlayerHealth", "Canvas/HUD/EnemyHealth"}) {
    SCOPED_TRACE(bar);
    auto* slider = Find<Slider>(bar);
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->fill);
    Image& fill = *slider->fill;
    auto* fillRect = fill.Object().GetComponent<UiRect>();
    auto* icon = Find<UiRect>(std::string(bar) + "/Icon");
    ASSERT_NE(fillRect, nullptr);
    ASSERT_NE(icon, nullptr);
    const float onePoint = 1.0f / 150;  // of the sturdiest fighter's health
    slider->SetValue(onePoint);
    Rect r = fillRect->ScreenRect(), covered = icon->ScreenRect();
    // The width drawn for one point of health: a fill 450 px wide shows 3 px.
    float shown = r.Size().x * slider->NormalizedValue();
    // Origin 0 grows from the left edge; any other origin is measured back from the right edge.
    float from = fill.fillOrigin == 0 ? r.min.x : r.max.x - shown;
    float to = from + shown;
    // The length shared by the two spans, held at 0 when they don't meet. A fill from 100 to 103
    // and an icon from 60 to 101 share 1 px, which leaves 2 px in view and just passes.
    float overlap = std::max(0.0f, std::min(to, covered.max.x) - std::max(from, covered.min.x));
    EXPECT_GE(shown - overlap, 2.0f) << "the fill shows " << shown << " px, " << overlap << " of them under the icon";
    const SpriteDesc* picture = SpriteCatalogue::Global().Find(fill.sprite);
    ASSERT_NE(picture, nullptr) << fill.sprite.name;
    // The crop is taken in the picture's own texels, whatever its size on screen: a picture 120
    // texels wide would give 0.8 of a texel and fail.
    EXPECT_GE(static_cast<float>(picture->width) * onePoint, 1.0f) << fill.sprite.name << " is too narrow to crop";
  }
}

TEST_F(MatchScene, EffectSpawnerCoversEveryExplosionTypeAndTheCoin) {
  auto* fx = Only<game::EffectHelper>();
  ASSERT_NE(fx, nullptr);
  ASSERT_EQ(fx->transforms.size(), 2u);
  EXPECT_TRUE(fx->transforms[0] && fx->transforms[1]);
  for (auto& e : fx->objects) EXPECT_TRUE(e.tpl);
  ASSERT_TRUE(fx->coinItem);
  SceneObject* coin = Spawn(fx->coinItem, Vec3{0, -0.7f, 0});
  ASSERT_NE(coin, nullptr);
  EXPECT_NE(coin->GetComponent<game::ItemDrop>(), nullptr);
  // Goes through the skill templates by folder, so a newly added skill is checked without a change
  // here.
  for (auto& n : content::AssetNames("templates", "skills")) {
    SceneObject* o = Spawn(*TemplateLibrary::Global().Get(n), Vec3{0, 50, 0});
    auto* s = o ? o->GetComponentInChildren<game::SkillObject>() : nullptr;
    auto* part = o ? o->GetComponent<game::GormBodyPart>() : nullptr;
    // An explosion type may come from a SkillObject anywhere in the template or from a
    // GormBodyPart on its top object; a template with neither fails. If both are there, the
    // SkillObject's type is the one checked.
    ASSERT_TRUE(s || part) << n;
    // The type is used as an index into the effect list, so it must be below the list's size.
    EXPECT_LT(static_cast<size_t>(s ? s->typeExplosion : part->typeExplosion), fx->objects.size()) << n;
  }
  auto* particles = Only<game::SpecialEffectsHelper>();
  ASSERT_NE(particles, nullptr);
  EXPECT_FALSE(particles->effects.empty());
  for (auto& t : particles->effects) {
    SceneObject* o = Spawn(t, Vec3{});
    ASSERT_NE(o, nullptr) << t.name;
    EXPECT_NE(o->GetComponent<ParticleEffect>(), nullptr) << t.name;
  }
}

TEST_F(MatchScene, FightersStandOnTheGroundFacingEachOther) {
  auto* players = Only<game::PlayerSpawner>();
  auto* enemies = Only<game::EnemySpawner>();
  ASSERT_TRUE(players && enemies);
  EXPECT_GE(players->players.size(), 3u);
  EXPECT_GE(enemies->enemies.size(), 4u);
  // The name is printed because a reference that doesn't resolve still carries it.
  for (auto& t : players->players) EXPECT_TRUE(t) << t.name;
  for (auto& t : enemies->enemies) EXPECT_TRUE(t) << t.name;
  const Transform& p = players->spawnPoint->transform;
  const Transform& e = enemies->spawnPoint->transform;
  EXPECT_LT(p.Position().x, e.Position().x);
  EXPECT_EQ(p.Rotation().y, 0) << "the player faces right";
  EXPECT_NE(e.Rotation().y, 0) << "the enemy faces left";
  auto* ground = Find<BoxCollider2D>("Arena/GroundCollider");
  ASSERT_NE(ground, nullptr);
  // The top edge of the ground has to meet both spawn points within 0.01, so neither point hangs
  // above the ground or lies inside it.
  EXPECT_NEAR(ground->Bounds().max.y, p.Position().y, 0.01f);
  EXPECT_NEAR(ground->Bounds().max.y, e.Position().y, 0.01f);
}

}  // namespace
