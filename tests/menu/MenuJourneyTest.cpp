// A new player's first visit, driven by taps on the shipped menu and match scenes: the daily
// reward, free coins, buying and choosing a fighter, a match with it, and the way back.
#include <gtest/gtest.h>

#include <functional>

#include "fighters/PlayerControler.h"
#include "match/GameController.h"
#include "menu/BonusCoinScript.h"
#include "menu/MenuWorld.h"
#include "platform/core/Random.h"

namespace {

// Two tests share this fixture and its taps. The first runs one long chain in which the coins,
// unlock and choice left by each stage are what the next stage needs, so stages cannot be
// reordered or dropped without changing the later numbers. What happens is read both from the
// widgets and from the stored preferences, which also carry the choice into the match scene and
// back. The second test enters a match again for each exit and checks that the menu is up
// afterwards.
struct MenuJourney : test::MenuWorld {
  void Journey();
};

TEST_F(MenuJourney, DailyRewardFreeCoinsBuyAFighterPlayItAndComeBack) {
  // The journey does not depend on the draws: the same taps give the same outcome on any seed.
  for (uint64_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The fixture is built once for the whole test, not once per seed, so the store still holds
    // the last pass's coins, claimed day and fighter. Without this wipe the second pass would fail
    // at its first check for 0 coins.
    platform::Prefs::DeleteAll();
    platform::Random::Seed(seed);
    Journey();
    // A failed ASSERT inside Journey returns from Journey only, so the loop has to stop itself
    // here.
    if (HasFatalFailure()) return;
  }
}

// Returns void because the ASSERT macros leave a function with a plain return. The coins run 0,
// +30 for the day, +200 gift, +100 like = 330, then -300 for the fighter = 30, and stay at 30
// through the match.
void MenuJourney::Journey() {
  OpenMenu();
  ASSERT_EQ(Scene(), 0);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(TextOf("Canvas/Coins/Value"), "0");

  TapOn("Canvas/BtnGroup/DailyButton");
  ASSERT_TRUE(Shown("Canvas/DailyRewardPanel"));
  EXPECT_FALSE(Shown("Canvas/BtnGroup"));
  TapOn("Canvas/DailyRewardPanel/Card/Days/Day1");
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(TextOf("Canvas/ReceivePanel/Card/Info"), "You've got 30 coins");
  TapOn("Canvas/ReceivePanel/Card/OkButton");
  EXPECT_TRUE(Shown("Canvas/BtnGroup"));
  // The clock is not moved during the journey, so today's reward stays claimed and the button
  // stays off.
  EXPECT_FALSE(Get<platform::Button>("Canvas/BtnGroup/DailyButton")->interactable);

  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  ASSERT_TRUE(Shown("Canvas/FreeCoinPanel"));
  TapOn("Canvas/FreeCoinPanel/Card/Gift/Button");  // +200
  TapOn("Canvas/FreeCoinPanel/Card/Like/Button");  // +100, once
  // The second tap must pay nothing: 30 + 200 + 100 = 330, where a repeated payment would give
  // 430.
  TapOn("Canvas/FreeCoinPanel/Card/Like/Button");
  EXPECT_EQ(Coins(), 330);
  EXPECT_EQ(TextOf("Canvas/FreeCoinPanel/Card/Like/Value"), "Received");
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");
  EXPECT_FALSE(Shown("Canvas/FreeCoinPanel"));
  EXPECT_FALSE(Shown("Canvas/OverlayPanel"));
  EXPECT_EQ(TextOf("Canvas/Coins/Value"), "330");

  TapOn("Canvas/BtnGroup/RosterButton");
  ASSERT_TRUE(Shown("Canvas/SelectCharPanel"));
  EXPECT_TRUE(Shown("Canvas/SelectCharPanel/Card/Grid/Char3/Lock"));
  EXPECT_EQ(TextOf("Canvas/SelectCharPanel/Card/Grid/Char3/Lock/Price"), "300");
  EXPECT_EQ(TextOf("Canvas/SelectCharPanel/Card/Coins/Value"), "330");
  TapOn("Canvas/SelectCharPanel/Card/Grid/Char3");  // buys it, and it becomes the choice
  EXPECT_EQ(Coins(), 30);
  EXPECT_FALSE(Shown("Canvas/SelectCharPanel/Card/Grid/Char3/Lock"));
  EXPECT_EQ(TextOf("Canvas/SelectCharPanel/Card/Coins/Value"), "30");
  TapOn("Canvas/SelectCharPanel/Card/Grid/Char3");  // unlocked now: selects without paying
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(platform::Prefs::GetInt("indexPlayer"), 3);
  TapOn("Canvas/SelectCharPanel/CloseButton");
  EXPECT_FALSE(Shown("Canvas/SelectCharPanel"));
  EXPECT_EQ(Get<platform::Image>("Canvas/BtnGroup/RosterButton/Portrait")->sprite.name, "portraitZane");

  TapOn("Canvas/BtnGroup/PlayButton");
  ASSERT_EQ(Scene(), 1);
  tw.Step(2);
  // Guards the dereference on the next line, which checks that the stored index 3 became the
  // fighter in the match.
  ASSERT_TRUE(game::PlayerControler::instance);
  EXPECT_EQ(game::PlayerControler::instance->GetObject().name, "Zane");

  TapOn("Canvas/PauseButton");
  TapOn("Canvas/PausePanel/Card/QuitButton");
  ASSERT_EQ(Scene(), 0);
  tw.Step(2);
  EXPECT_EQ(TextOf("Canvas/Coins/Value"), "30");
  // The unlock flag is stored under the fighter's index written as a decimal string, apart from
  // the choice in indexPlayer; both must survive the scene changes.
  EXPECT_EQ(platform::Prefs::GetInt("3"), 1);
  EXPECT_EQ(platform::Prefs::GetInt("indexPlayer"), 3);
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(Get<platform::Image>("Canvas/BtnGroup/RosterButton/Portrait")->sprite.name, "portraitZane");
}

}  // namespace

namespace {

TEST_F(MenuJourney, EveryWayOutOfAMatchLandsInTheMenu) {
  struct Case {
    const char* name;
    bool gameOver;
    // Takes the fixture as an argument because the lambdas capture nothing and need its TapOn and
    // tw.
    std::function<void(MenuJourney&)> leave;
  } cases[] = {
      {"Quit on the pause panel", false,
       [](MenuJourney& t) {
         t.TapOn("Canvas/PauseButton");
         t.TapOn("Canvas/PausePanel/Card/QuitButton");
       }},
      {"the game-over panel's menu button", true,
       [](MenuJourney& t) { t.TapOn("Canvas/GameOverPanel/Card/QuitButton"); }},
      {"Back at game over", true,
       [](MenuJourney& t) {
         t.tw.PressKey(platform::Key::Back);
         // TapOn runs frames of its own after a tap; a key press needs them run here before the
         // scene is checked.
         t.tw.Step(2);
       }},
  };
  platform::Prefs::SetInt("rate", game::BonusCoinScript::RATE_CHOSEN);  // no rate request over Play
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loads the menu afresh even if the previous case ended there, so each exit starts from the
    // same point.
    OpenMenu();
    TapOn("Canvas/BtnGroup/PlayButton");
    ASSERT_EQ(Scene(), 1);
    tw.Step(2);
    game::GameController* gc = game::GameController::Instance.Get();
    ASSERT_NE(gc, nullptr);
    if (c.gameOver) {
      // Starts the routine directly instead of losing a fight, then waits out its delay with 0.2
      // seconds to spare.
      gc->StartRoutine("GameOver");
      tw.StepSeconds(gc->delayGameOver + 0.2f);
      ASSERT_EQ(gc->GSM->gameState, game::GameState::GameOver);
    }
    c.leave(*this);
    EXPECT_EQ(Scene(), 0);
    tw.Step(2);
    EXPECT_TRUE(Shown("Canvas/BtnGroup/PlayButton"));
  }
}

}  // namespace
