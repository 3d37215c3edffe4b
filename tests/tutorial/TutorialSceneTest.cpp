// The shipped tutorial scene played through its panels with pointer input: one guided attack
// (a miss, then a hit), one guided defend row (a wrong tap, then the right ones), the closing
// panel's two ways out, and the paged help panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "attack/ResultTextControler.h"
#include "common/MatchStats.h"
#include "content/ContentChecks.h"
#include "defend/ArrowScript.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "GameRegistry.h"
#include "match/GameController.h"
#include "platform/ads/AdSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"
#include "tutorial/HowToAttackPanel.h"
#include "tutorial/HowToDefendPanel.h"
#include "tutorial/MoveListControllerTotorial.h"
#include "tutorial/MovingPartTraining.h"
#include "tutorial/StatusbarTutorial.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"

using namespace platform;

namespace {

// Drives the tutorial scene in a headless world and checks what a player would meet: panels shown
// or hidden, taps taken or ignored, log words, health, score and the active scene. Each test
// starts from a freshly loaded scene, and the helpers carry it forward in stages:
// StartAttackTraining leads to a running bar, and ReachDefendExplanation builds on it with a hit
// and the next panel. Input is queued on the world and takes effect when a frame is stepped, so
// the helpers pair the two. Bar, row and arrows are looked up again on each helper call, because
// some tests load the scene more than once.
class TutorialScene : public ::testing::Test {
 protected:
  // The settings, the cleared match statistics and the services hook must be in place before the
  // scene loads, since its objects start up against them. The closing step runs the first frame,
  // so tests begin with a scene that has started.
  void SetUp() override {
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    Settings::Use(&settings);
    game::MatchStats::Reset();
    game::InstallServicesHook(w.World());
    w.LoadScene("tutorial");
    w.Step();
  }
  // Runs before the fixture's members are destroyed, so the shared settings pointer is dropped
  // while `settings` still exists.
  void TearDown() override { Settings::Use(nullptr); }

  // A missing path fails the test but does not stop it, and null comes back. Hidden objects have
  // to be found too, as tests ask for panels that are not on screen yet.
  SceneObject* Object(const std::string& path) {
    SceneObject* o = content::ByPath(w.World(), path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // False means hidden, and a path that does not exist is also reported as a failure. A misspelt
  // path therefore cannot pass an EXPECT_FALSE unnoticed.
  bool Shown(const std::string& path) {
    SceneObject* o = Object(path);
    return o && o->ActiveInHierarchy();
  }
  // A mouse click: down in one frame, up in the next, at the middle of the widget.
  void Click(const std::string& path) {
    // A failed ASSERT leaves just this helper; the calling test runs on unless it looks at
    // HasFatalFailure itself.
    SceneObject* o = Object(path);
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->ActiveInHierarchy()) << path << " is not on screen";
    UiRect* r = o->GetComponent<UiRect>();
    ASSERT_NE(r, nullptr) << path;
    // The point comes from the widget's laid-out rectangle, so moving a button in the scene file
    // does not break the tests.
    Vec2 at = r->ScreenRect().Center();
    w.Input().PointerPressed(at);
    w.Step();
    w.Input().PointerReleased(at);
    w.Step();
  }
  // A tap in the world's part of the screen (below the top fifth), on the given half.
  void TapWorld(float xFraction = 0.5f) { TapAt({xFraction * 1280, 200}); }
  // Press and release fall in the one frame stepped here, unlike Click, which spreads them over
  // two.
  void TapAt(Vec2 at) {
    w.Tap(at);
    w.Step();
  }
  // Steps until the marker is (or is not) over the zone; false if that never happens.
  bool WaitForMarker(bool overZone) {
    // Looks before stepping, so a marker already in the wanted place costs no frame and the caller
    // can tap from just that position. The limit of 600 frames is 10 seconds of play.
    for (int i = 0; i < 600; ++i) {
      if (bar()->CheckTapResult() == overZone) return true;
      w.Step();
    }
    return false;
  }
  bool WaitUntil(const std::string& path, float seconds = 10) {
    // The time is turned into frames at 60 a second: 1.2 seconds gives 72 looks, each taken before
    // a step.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (Shown(path)) return true;
      w.Step();
    }
    return false;
  }
  // From the start to a running training bar.
  void StartAttackTraining() {
    ASSERT_TRUE(WaitUntil("Canvas/HowToAttackPanel"));
    Click("Canvas/HowToAttackPanel/Card/OKButton");
    ASSERT_TRUE(bar()->GetObject().ActiveInHierarchy());
    // The bar is visible at once but takes no taps until its start-up is over; canTap below
    // confirms that the wait was long enough.
    w.StepSeconds(1.3f);  // the ready sign and the start-up
    ASSERT_TRUE(bar()->canTap);
  }
  void HitTheBar() {
    // The tap must follow directly: any further step would move the marker on and could turn the
    // hit into a miss.
    ASSERT_TRUE(WaitForMarker(true));
    TapWorld();
  }
  // From the start through a hit to the defend explanation.
  void ReachDefendExplanation() {
    // Expects a scene that has just been loaded, since it begins by waiting for the attack
    // explanation.
    StartAttackTraining();
    HitTheBar();
    ASSERT_TRUE(WaitUntil("Canvas/NextPanel"));
    Click("Canvas/NextPanel/Card/NextButton");
    ASSERT_TRUE(Shown("Canvas/HowToDefendPanel"));
  }
  // While the static instance is still empty, the component is taken from the scene object itself,
  // which can be found even when hidden.
  game::StatusbarTutorial* bar() { return game::StatusbarTutorial::instance.Get() ? game::StatusbarTutorial::instance.Get() : Object("StatusBar")->GetComponent<game::StatusbarTutorial>(); }
  game::MoveListControllerTotorial* row() { return Object("MoveList")->GetComponent<game::MoveListControllerTotorial>(); }
  // Valid only while currentStep is below numArrow. After the last right tap the two are equal and
  // there is no current arrow, so the loops test this before calling.
  game::ArrowScript* CurrentArrow() {
    auto* r = row();
    return r->arrows[static_cast<size_t>(r->currentStep)].Get();
  }
  // Gives the middle of a screen half: 0.75 of 1280 is pixel 960 for "right", and 0.25 is pixel
  // 320 for anything else.
  float Side(const std::string& direction) { return direction == "right" ? 0.75f : 0.25f; }

  test::TestWorld w;
  Settings settings;
};

TEST_F(TutorialScene, LoadsWithoutErrorsAndWaitsBeforeTheFirstExplanation) {
  EXPECT_EQ(w.LogCount("[error]"), 0);
  auto* gc = game::GameController::Instance.Get();
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->isTutorial);
  EXPECT_FALSE(Shown("Canvas/HowToAttackPanel"));
  EXPECT_FALSE(Shown("StatusBar"));
  // The still bar holds the place of the real one until the training starts; the next test sees it
  // gone by then.
  EXPECT_TRUE(Shown("StillBar"));
  EXPECT_TRUE(WaitUntil("Canvas/HowToAttackPanel", 1.2f));
  EXPECT_NE(game::PlayerControler::instance.Get(), nullptr);
  EXPECT_NE(game::EnemyControler::instance.Get(), nullptr);
}

TEST_F(TutorialScene, AMissBringsTheExplanationBackAndNeverLetsTheEnemyStrike) {
  StartAttackTraining();
  EXPECT_FALSE(Shown("StillBar"));
  EXPECT_FALSE(Shown("ZonePointer"));
  // Health is noted before the misses and compared at the end, so a strike by the enemy at any
  // point between would show.
  float playerHealth = game::PlayerControler::instance->health;
  for (int attempt = 0; attempt < 2; ++attempt) {  // several misses in a row, each brought back
    ASSERT_TRUE(WaitForMarker(false));
    TapWorld();
    EXPECT_TRUE(w.LogContains("Try again"));
    EXPECT_FALSE(bar()->canTap);
    // Taken after the frame that judged the tap, when the marker should already have stopped.
    Vec3 stood = bar()->movingPart->transform.Position();
    ASSERT_TRUE(WaitUntil("Canvas/HowToAttackPanel", 3));
    auto* panel = game::HowToAttackPanel::instance.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->state, game::HowToAttackPanel::STATE_ATTACK_MISS);
    EXPECT_EQ(panel->infoTxt->text, panel->txtMiss);
    w.StepSeconds(1);
    EXPECT_EQ(bar()->movingPart->transform.Position().x, stood.x) << "the marker stands until OK";
    Click("Canvas/HowToAttackPanel/Card/OKButton");
    EXPECT_TRUE(bar()->canTap);
    w.StepSeconds(0.2f);
    EXPECT_NE(bar()->movingPart->transform.Position().x, stood.x) << "OK sets the marker going again";
  }
  // Leaves time for an enemy strike to land, had the misses set one off, before score and health
  // are compared.
  w.StepSeconds(3);
  EXPECT_EQ(game::GameController::Instance->score, 0);
  EXPECT_EQ(game::PlayerControler::instance->health, playerHealth);
}

TEST_F(TutorialScene, TapsDuringStartUpInTheTopFifthOrWhilePausedAreIgnored) {
  ASSERT_TRUE(WaitUntil("Canvas/HowToAttackPanel"));
  Click("Canvas/HowToAttackPanel/Card/OKButton");
  TapWorld();  // still in the start-up
  // A judged tap logs one of these two texts, so the absence of both shows that the tap was not
  // judged, whatever the marker's place.
  EXPECT_FALSE(w.LogContains("Try again") || w.LogContains("GOod"));
  w.StepSeconds(1.3f);
  ASSERT_TRUE(bar()->canTap);
  TapAt({640, 700});  // the top fifth belongs to the buttons
  EXPECT_TRUE(bar()->canTap);
  game::GameController::Instance->Pause();
  w.Step();
  TapWorld();
  // A judged tap clears canTap, so its staying true proves that the paused tap was dropped.
  EXPECT_TRUE(bar()->canTap);
  game::GameController::Instance->Resume();
  w.Step();
  TapWorld();
  // The same tap counts once the game runs again. Hit and miss both clear canTap, so there is no
  // need to wait for the marker here.
  EXPECT_FALSE(bar()->canTap);
}

TEST_F(TutorialScene, AHitMakesTheFighterStrikeWithoutScoringThenTheNextPanelComes) {
  StartAttackTraining();
  HitTheBar();
  EXPECT_TRUE(w.LogContains("GOod"));
  EXPECT_EQ(game::GameController::Instance->score, 0);
  // Read right after the tap, before the fighter's skill has reached the enemy, so that the later
  // drop can be measured.
  float enemyHealth = game::EnemyControler::instance->health;
  EXPECT_FALSE(Shown("Canvas/NextPanel"));
  ASSERT_TRUE(WaitUntil("Canvas/NextPanel", 4));
  EXPECT_FALSE(Shown("StatusBar"));
  EXPECT_LT(game::EnemyControler::instance->health, enemyHealth) << "the fighter's skill landed";
  // Checked a second time because the first check came before the strike landed, and the landing
  // must not score either.
  EXPECT_EQ(game::GameController::Instance->score, 0);
}

TEST_F(TutorialScene, TheDefendRowIgnoresWrongTapsFollowsTheHandAndEndsInTheClosingPanel) {
  ReachDefendExplanation();
  EXPECT_TRUE(Shown("StillRow"));
  EXPECT_FALSE(Shown("MoveList"));
  Click("Canvas/HowToDefendPanel/Card/OKButton");
  ASSERT_TRUE(Shown("MoveList"));
  EXPECT_FALSE(Shown("StillRow"));
  EXPECT_FALSE(Shown("Canvas/HowToDefendPanel"));
  w.Step();
  auto* r = row();
  ASSERT_EQ(r->currentStep, 0);
  ASSERT_GE(r->numArrow, 2);

  // A wrong tap changes nothing: not the step, not the picture.
  std::string wrong = CurrentArrow()->currentDirection == "right" ? "left" : "right";
  // The sprite name is kept because a changed picture would tell the player that the wrong tap had
  // counted.
  std::string picture = CurrentArrow()->currentSprite->Sprite();
  TapWorld(Side(wrong));
  EXPECT_EQ(r->currentStep, 0);
  EXPECT_EQ(CurrentArrow()->currentSprite->Sprite(), picture);
  EXPECT_TRUE(r->canPress);

  float playerHealth = game::PlayerControler::instance->health;
  // Each right tap moves currentStep on by one and it ends equal to numArrow: a row of three goes
  // 0, 1, 2 and stops at 3.
  while (r->currentStep < r->numArrow) {
    w.Step();  // the hand follows the current arrow from the next frame on
    const std::string dir = CurrentArrow()->currentDirection;
    // Both hands are checked for every arrow, so a hand left over from the previous arrow fails as
    // well as a missing one.
    EXPECT_EQ(Shown("Canvas/RightHand"), dir == "right");
    EXPECT_EQ(Shown("Canvas/LeftHand"), dir == "left");
    int before = r->currentStep;
    TapWorld(Side(dir));
    ASSERT_EQ(r->currentStep, before + 1);
  }
  EXPECT_FALSE(r->canPress);
  EXPECT_FALSE(Shown("Canvas/LeftHand"));
  EXPECT_FALSE(Shown("Canvas/RightHand"));
  EXPECT_TRUE(game::PlayerControler::instance->isDefend);
  // Asks ByPath directly, because Object would record a failure for the very absence that is
  // wanted here.
  EXPECT_EQ(content::ByPath(w.World(), "Canvas/DefendDial"), nullptr) << "no countdown in the training";
  EXPECT_FALSE(w.LogContains("no countdown"));
  ASSERT_TRUE(WaitUntil("Canvas/FinishPanel", 5));
  EXPECT_FALSE(Shown("MoveList"));
  w.StepSeconds(3);  // the enemy's attack has come and gone
  EXPECT_EQ(game::PlayerControler::instance->health, playerHealth) << "the defending fighter takes nothing";
}

TEST_F(TutorialScene, TheStillRowUnderTheExplanationIsTheRowThenPlayed) {
  for (uint64_t seed : {1u, 2u, 3u, 7u, 13u, 42u, 99u, 2026u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Seeding comes before the load, so the row drawn for the new scene follows from this seed. A
    // run of several seeds gives rows with different arrows.
    Random::Seed(seed);
    w.LoadScene("tutorial");
    w.Step();
    ReachDefendExplanation();
    // A fatal failure inside the helper returns from the helper alone; without this check the loop
    // would go on reading a row that was not reached.
    if (HasFatalFailure()) return;
    // The pictures are copied before OK is clicked, because the still row is hidden once the real
    // one takes its place.
    std::vector<std::string> shown;
    for (int i = 0; i < row()->numArrow; ++i)
      shown.push_back(Object("StillRow/Arrow" + std::to_string(i))->GetComponent<SpriteRenderer>()->Sprite());
    Click("Canvas/HowToDefendPanel/Card/OKButton");
    w.Step();
    auto* r = row();
    ASSERT_EQ(static_cast<int>(shown.size()), r->numArrow);
    for (size_t i = 0; i < shown.size(); ++i) {
      game::ArrowScript* arrow = r->arrows[i].Get();
      EXPECT_EQ(arrow->currentSprite->Sprite(), shown[i]) << "arrow " << i;
      // Ties picture to meaning: "arrowRight" must go with the direction "right" and any other
      // sprite with "left", so the still row cannot show one answer and the real row want another.
      EXPECT_EQ(shown[i] == "arrowRight" ? "right" : "left", arrow->currentDirection) << "arrow " << i;
    }
  }
}

TEST_F(TutorialScene, FinishGoesThroughTheAdCheckToTheMenuAndAgainReloadsWithoutAnAd) {
  ReachDefendExplanation();
  Click("Canvas/HowToDefendPanel/Card/OKButton");
  w.Step();
  while (row()->currentStep < row()->numArrow) TapWorld(Side(CurrentArrow()->currentDirection));
  ASSERT_TRUE(WaitUntil("Canvas/FinishPanel", 5));
  auto& scenes = *w.World().GetSystem<SceneManager>();
  // Counting loads tells a real reload from a scene that merely stayed, as the active index is 2
  // in both cases.
  int loads = scenes.LoadCount();
  Click("Canvas/FinishPanel/Card/AgainButton");
  EXPECT_EQ(scenes.LoadCount(), loads + 1);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
  EXPECT_EQ(AdSystem::Current()->Overlay(), nullptr);

  // The reloaded scene starts from the beginning, so the whole way is walked again to reach the
  // closing panel's other button.
  ReachDefendExplanation();
  Click("Canvas/HowToDefendPanel/Card/OKButton");
  w.Step();
  while (row()->currentStep < row()->numArrow) TapWorld(Side(CurrentArrow()->currentDirection));
  ASSERT_TRUE(WaitUntil("Canvas/FinishPanel", 5));
  Click("Canvas/FinishPanel/Card/FinishButton");
  // A full-screen ad may stand between; Back closes it as on a phone.
  for (int i = 0; i < 600 && SceneManager::ActiveSceneIndex() != 0; ++i) {
    // Back is pressed only while an ad is up, so the keypress goes to the ad and the test passes
    // with or without one. The loop ends after 600 frames at the latest, and the check after it
    // decides.
    if (AdSystem::Current()->Overlay()) w.PressKey(Key::Back);
    w.Step();
  }
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
}

TEST_F(TutorialScene, HelpPanelPagesWrapAndItsBackLeadsToTheMenu) {
  EXPECT_FALSE(Shown("Canvas/HelpPanel"));
  Click("Canvas/HelpButton");
  ASSERT_TRUE(Shown("Canvas/HelpPanel"));
  w.Step();
  auto* help = Object("Canvas/HelpPanel")->GetComponent<game::TutorialPanel>();
  ASSERT_NE(help, nullptr);
  // The pages run 0, 1, 2 and then 0 again, with title, text or background compared on the way so
  // that the index and the visible page cannot drift apart.
  EXPECT_EQ(help->currentId, 0);
  EXPECT_EQ(help->title->text, help->titles[0]);
  EXPECT_EQ(help->content->text, help->contents[0]);
  Click("Canvas/HelpPanel/Card/NextButton");
  EXPECT_EQ(help->currentId, 1);
  EXPECT_EQ(help->title->text, help->titles[1]);
  EXPECT_EQ(help->background->GetComponent<Image>()->sprite.name, help->bgs[1]);
  Click("Canvas/HelpPanel/Card/NextButton");
  EXPECT_EQ(help->currentId, 2);
  EXPECT_EQ(help->title->text, help->titles[2]);
  Click("Canvas/HelpPanel/Card/NextButton");
  EXPECT_EQ(help->currentId, 0);
  EXPECT_FALSE(AdSystem::Current()->AnyBannerVisible());
  Click("Canvas/HelpPanel/Card/CloseButton");
  EXPECT_FALSE(Shown("Canvas/HelpPanel"));
  // Opened a second time because the close button merely hides the panel, while the menu button
  // leaves the scene.
  Click("Canvas/HelpButton");
  Click("Canvas/HelpPanel/Card/MenuButton");
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
}

// The tutorial's row forgives a wrong tap; its words and the help pages say what a match does.
TEST_F(TutorialScene, TheWordsTellTheMatchsRowRules) {
  auto says = [](const std::string& text, const std::string& words) { return text.find(words) != std::string::npos; };
  // The words are read from panels that are still hidden, so nothing has to be played first.
  auto* info = Object("Canvas/HowToDefendPanel/Card/Info")->GetComponent<platform::Text>();
  ASSERT_NE(info, nullptr);
  auto* help = Object("Canvas/HelpPanel")->GetComponent<game::TutorialPanel>();
  ASSERT_NE(help, nullptr);
  std::string pages;
  // The pages are joined because a rule may stand on any of them; the line break keeps a phrase
  // from forming across two pages.
  for (const std::string& page : help->contents) pages += page + "\n";
  for (const std::string& text : {info->text, pages}) {
    EXPECT_TRUE(says(text, "one wrong tap fails")) << text;
    EXPECT_TRUE(says(text, "whole row")) << text;
    // The first letter is left out so that the word matches with a capital or a small one.
    EXPECT_TRUE(says(text, "ollow and pink") || says(text, "ollow pink arrows")) << text;
    EXPECT_TRUE(says(text, "tap where they point")) << text;
  }
}

TEST_F(TutorialScene, BackOnTheHelpPanelLeadsToTheMenu) {
  Click("Canvas/HelpButton");
  ASSERT_TRUE(Shown("Canvas/HelpPanel"));
  w.PressKey(Key::Back);
  w.Step(2);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
  EXPECT_EQ(Time::Scale(), 1.0f) << "Back paused the match controller too; the menu must not start frozen";
}

// Keys stand for taps (the scene's key-to-tap bindings): Enter continues a panel and strikes,
// Left/Right answer the arrows and pick the closing panel's two choices.
TEST_F(TutorialScene, KeyboardAloneLeadsThroughTheTutorial) {
  // One press and one frame, so each key has been answered by the time the next line looks.
  auto key = [&](Key k) {
    w.PressKey(k);
    w.Step();
  };
  ASSERT_TRUE(WaitUntil("Canvas/HowToAttackPanel"));
  key(Key::Enter);
  ASSERT_TRUE(Shown("StatusBar"));
  EXPECT_FALSE(Shown("Canvas/HowToAttackPanel"));
  w.StepSeconds(1.3f);
  ASSERT_TRUE(WaitForMarker(true));
  key(Key::Enter);
  EXPECT_TRUE(w.LogContains("GOod"));
  ASSERT_TRUE(WaitUntil("Canvas/NextPanel"));
  key(Key::Enter);
  ASSERT_TRUE(Shown("Canvas/HowToDefendPanel"));
  key(Key::Enter);
  ASSERT_TRUE(Shown("MoveList"));
  w.Step();
  while (row()->currentStep < row()->numArrow)
    key(CurrentArrow()->currentDirection == "right" ? Key::Right : Key::Left);
  ASSERT_TRUE(WaitUntil("Canvas/FinishPanel", 5));
  // Left stands for the choice that leads to the menu, perhaps by way of a full-screen ad, which
  // the loop below closes.
  key(Key::Left);
  for (int i = 0; i < 600 && SceneManager::ActiveSceneIndex() != 0; ++i) {
    if (AdSystem::Current()->Overlay()) w.PressKey(Key::Back);
    w.Step();
  }
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
}

// The tap or key that confirms the explanation after a miss belongs to the panel: it must not
// also be judged by the training bar it has just made ready.
TEST_F(TutorialScene, TheConfirmingTapOrKeyAfterAMissIsNotJudged) {
  StartAttackTraining();
  for (int way = 0; way < 2; ++way) {
    // The marker must be off the zone, since a hit would lead on to the next panel instead of
    // bringing the explanation back. The second round needs a new miss because the first
    // confirmation set the bar going again.
    ASSERT_TRUE(WaitForMarker(false));
    TapWorld();
    ASSERT_TRUE(WaitUntil("Canvas/HowToAttackPanel", 3));
    w.Step();
    // Counts both verdicts after the miss itself has been logged, so any increase later can come
    // only from the confirming input.
    int judged = w.LogCount("Try again") + w.LogCount("GOod");
    if (way == 0) {
      SceneObject* ok = Object("Canvas/HowToAttackPanel/Card/OKButton");
      ASSERT_NE(ok, nullptr);
      TapAt(ok->GetComponent<UiRect>()->ScreenRect().Center());  // down and up in one frame
    } else {
      w.PressKey(Key::Enter);
      w.Step();
    }
    EXPECT_FALSE(Shown("Canvas/HowToAttackPanel"));
    // Had the bar judged the confirming input, canTap would be false again.
    EXPECT_TRUE(bar()->canTap) << (way == 0 ? "tap" : "key");
    EXPECT_EQ(w.LogCount("Try again") + w.LogCount("GOod"), judged) << (way == 0 ? "tap" : "key");
  }
}

// The explanations as a player sees them; with STRIKEBAR_DOCS_DIR set they are also written
// there for the README.
TEST_F(TutorialScene, ExplanationsAreDrawnWithTheirWords) {
  SoftwareRenderTarget target{SpriteCatalogue::Global().Sprites(), 1280, 720};
  auto draw = [&](const std::string& docsName, const std::string& words) {
    w.Step();
    const DrawList& list = w.World().GetSystem<RenderSystem>()->BuildDrawList();
    bool found = false;
    // The whole text of a draw command must equal the words; a longer text that contains them does
    // not count.
    for (const DrawCommand& c : list.commands) found = found || (c.kind == DrawCommand::Kind::Text && c.text == words);
    EXPECT_TRUE(found) << words;
    // Drawn even when no folder is set, so the software renderer goes through these panels in an
    // ordinary run too.
    target.Present(list);
    if (const char* dir = std::getenv("STRIKEBAR_DOCS_DIR"); dir && *dir) {
      EXPECT_TRUE(target.Screenshot(std::string(dir) + "/" + docsName));
    }
  };
  ASSERT_TRUE(WaitUntil("Canvas/HowToAttackPanel"));
  draw("tutorial-attack.png", "ATTACK");
  // Begins by waiting for the attack explanation, which is already on screen, so it goes on
  // without stepping.
  ReachDefendExplanation();
  draw("tutorial-defend.png", "DEFEND");
  Click("Canvas/HowToDefendPanel/Card/OKButton");
  w.StepSeconds(0.3f);
  draw("tutorial-row.png", "TAP");
  Click("Canvas/HelpButton");
  draw("tutorial-help.png", "STRIKE");
  // Two clicks lead from page 0 to page 2, whose words are looked for next.
  Click("Canvas/HelpPanel/Card/NextButton");
  Click("Canvas/HelpPanel/Card/NextButton");
  draw("tutorial-help-row.png", "THE ROW");
}

}  // namespace
