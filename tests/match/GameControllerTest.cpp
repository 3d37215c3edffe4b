// The match controller's states, keys and exchanges: what each state switches, which key does
// what in which state, and how each exchange kind is opened (or not).
#include <gtest/gtest.h>

#include <string>

#include "match/MatchFixture.h"
#include "platform/core/Random.h"

namespace {

using game::GameController;
using game::GameState;
using platform::Key;
using test::MatchTest;

// StartMatch clears the log after the shipped scene has started its own controller, so the count
// of 1 belongs to the fixture's controller alone. Log, time scale, panels and banner are checked
// together because one state change has to switch them all.
TEST_F(MatchTest, StateChangesSwitchPanelsTimeAndBannerAndLogBothNames) {
  Boot();
  StartMatch();
  EXPECT_EQ(tw.LogCount("Gamestate change from NullState to Playing"), 1);
  EXPECT_TRUE(Active(gc->infoGroup));
  EXPECT_FALSE(Active(gc->pausePanel));
  EXPECT_EQ(Shown(gc->scoreText), "0");
  EXPECT_EQ(Shown(gc->coinTxt), "0");
  EXPECT_FALSE(ads.AnyBannerVisible()) << "the banner loaded in the menu is hidden in play";

  gc->Pause();
  EXPECT_EQ(tw.LogCount("Gamestate change from Playing to Paused"), 1);
  EXPECT_EQ(platform::Time::Scale(), 0);
  EXPECT_FALSE(Active(gc->infoGroup));
  EXPECT_TRUE(Active(gc->pausePanel));
  EXPECT_TRUE(ads.AnyBannerVisible());

  gc->Pause();  // the pause button again
  // Pausing twice is a full state change from Paused to itself, so it logs a line of its own
  // instead of being ignored.
  EXPECT_EQ(tw.LogCount("Gamestate change from Paused to Paused"), 1);
  EXPECT_EQ(State(), GameState::Paused);

  gc->Resume();
  EXPECT_EQ(tw.LogCount("Gamestate change from Paused to Playing"), 1);
  EXPECT_EQ(platform::Time::Scale(), 1);
  EXPECT_TRUE(Active(gc->infoGroup));
  EXPECT_FALSE(Active(gc->pausePanel));
  EXPECT_FALSE(ads.AnyBannerVisible());
}

TEST_F(MatchTest, BackKeyPausesInPlayResumesWhenPausedAndQuitsFromGameOver) {
  struct Case {
    const char* name;
    void (*setup)(MatchTest&);
    GameState after;  // when the match stays
    bool quits;
  } cases[] = {
      {"during play", [](MatchTest&) {}, GameState::Paused, false},
      {"while paused", [](MatchTest& t) { t.gc->Pause(); }, GameState::Playing, false},
      {"on the game-over panel", [](MatchTest& t) { t.EndMatch(); }, GameState::GameOver, true},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The game-over row stores its 4 coins on the way out, so the store is emptied before each
    // match to keep the rows independent.
    platform::Prefs::SetInt("Coin", 0);
    StartMatch();
    gc->IncreaseCoin(4);
    c.setup(*this);
    int loads = scenes.LoadCount();
    tw.PressKey(Key::Back);
    tw.Step();
    if (c.quits) {
      EXPECT_EQ(scenes.LoadCount(), loads + 1);
      EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "menu");
      EXPECT_EQ(StoredCoins(), 4);
    } else {
      EXPECT_EQ(State(), c.after);
      EXPECT_EQ(scenes.LoadCount(), loads);
      EXPECT_EQ(StoredCoins(), 0);
    }
  }
}

TEST_F(MatchTest, PauseButtonOnTheGameOverPanelQuitsInsteadOfPausing) {
  Boot();
  StartMatch();
  EndMatch();
  // From GameOver, Pause leaves for the menu. The state still reads GameOver here because the
  // scene is replaced only in the next step, and the controller lives until then.
  gc->Pause();
  EXPECT_EQ(State(), GameState::GameOver);
  EXPECT_FALSE(tw.LogContains("from GameOver to Paused"));
  tw.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "menu");
  EXPECT_EQ(platform::Time::Scale(), 1) << "leaving restores game time";
}

TEST_F(MatchTest, ReplayKeyWorksOnlyWithDevKeysAndStoresCoinsBeforeTheReload) {
  // Listens to the store's coin event and notes whether the controller was still alive when it
  // fired, which reveals the order of storing and reloading. The total starts at -1 so that a
  // handler that never ran cannot pass for a real amount.
  struct CoinWatch {
    bool matchStillThere = false;
    int32_t total = -1;
    void Changed(int32_t t) {
      total = t;
      matchStillThere = static_cast<bool>(GameController::Instance);
    }
  } watch;
  Boot();
  StartMatch();
  gc->IncreaseCoin(7);
  int loads = scenes.LoadCount();

  tw.PressKey(Key::R);
  tw.Step();
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_EQ(scenes.LoadCount(), loads);
  EXPECT_EQ(StoredCoins(), 0);

  game::DataScript::Instance->ProcessOnCoinChange.Add(&watch, &CoinWatch::Changed);
  tw.Input().SetDevKeys(true);
  tw.PressKey(Key::R);
  tw.Step();
  // The event was given the address of a local, so the handler has to come off before the function
  // returns.
  game::DataScript::Instance->ProcessOnCoinChange.Remove(&watch, &CoinWatch::Changed);
  EXPECT_EQ(scenes.LoadCount(), loads + 1);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "match");
  EXPECT_EQ(StoredCoins(), 7);
  EXPECT_EQ(watch.total, 7);
  EXPECT_TRUE(watch.matchStillThere) << "the coins are stored before the scene reloads";
  EXPECT_EQ(platform::Time::Scale(), 1);
}

TEST_F(MatchTest, GameOverSavesAnEqualOrHigherScoreAsBestAndShowsTheStoredOneOtherwise) {
  // Storing and showing go together: best 3 with score 8 shows and stores 8, while best 9 with
  // score 4 shows 9 and leaves it stored.
  struct Case {
    int32_t storedBest, score;
    const char* shownBest;
    int32_t bestAfter;
  } cases[] = {{5, 5, "5", 5}, {9, 4, "9", 9}, {3, 8, "8", 8}, {0, 0, "0", 0}};
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "best " << c.storedBest << ", score " << c.score);
    platform::Prefs::SetInt("HiScore", c.storedBest);
    StartMatch();
    for (int i = 0; i < c.score; ++i) gc->IncreaseScore();
    EXPECT_EQ(Shown(gc->scoreText), std::to_string(c.score));
    EndMatch();
    EXPECT_TRUE(Active(gc->gameoverPanel));
    EXPECT_FALSE(Active(gc->infoGroup));
    EXPECT_FALSE(Active(gc->pausePanel));
    EXPECT_EQ(Shown(gc->gameover_score_txt), std::to_string(c.score));
    EXPECT_EQ(Shown(gc->gameover_hiscore_txt), c.shownBest);
    EXPECT_EQ(platform::Prefs::GetInt("HiScore"), c.bestAfter);
    // Time stops with the GameOver state, not with the routine's start: the delay before it runs
    // in game time and would never end at scale 0.
    EXPECT_EQ(platform::Time::Scale(), 0);
    EXPECT_TRUE(ads.AnyBannerVisible());
  }
}

TEST_F(MatchTest, GameOverWaitsItsDelayInGameTime) {
  StartMatch();
  gc->StartRoutine("GameOver");
  // Leaves 0.2 s of the delay. The 5 s under pause must not use it up, and the 0.3 s after
  // resuming then carries the wait 0.1 s past its end.
  tw.StepSeconds(gc->delayGameOver - 0.2f);
  gc->Pause();
  tw.StepSeconds(5);
  gc->Resume();
  EXPECT_EQ(State(), GameState::Playing);
  tw.StepSeconds(0.3f);
  EXPECT_EQ(State(), GameState::GameOver);
}

TEST_F(MatchTest, NextRoundInHoldModeOrInTheTutorialChangesNothing) {
  struct Case {
    int32_t mode;
    bool tutorial;
  } cases[] = {{game::MODE_TEMP, false}, {game::MODE_ATK, true}, {game::MODE_DEF, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.tutorial ? " in the tutorial" : ""));
    StartMatch();
    game::StatusBar& bar = Bar();
    // The bar, the move list and canTap are set to the opposite of what an attack round would
    // leave, so an opened round cannot go unseen.
    gc->statusBar->SetActive(false);
    gc->movelist->SetActive(true);
    bar.canTap = false;
    gc->mode = c.mode;
    gc->isTutorial = c.tutorial;
    gc->NextRound();
    tw.StepSeconds(1);
    EXPECT_FALSE(Active(gc->statusBar));
    EXPECT_TRUE(Active(gc->movelist));
    EXPECT_FALSE(bar.canTap);
    EXPECT_EQ(gc->mode, c.mode) << "only the fighters change the mode";
  }
}

// What the bar's schedule and target look like; equal snapshots mean equal resets.
struct BarSnapshot {
  float speed;
  int32_t round, modeOfMovingPart, indexInMode, maxRoundInMode;
  platform::Vec3 targetPosition, targetScale;
};
BarSnapshot Snapshot(const game::StatusBar& b) {
  const platform::Transform& t = b.targetPart->transform;
  return {b.currentSpeed, b.currentRound, b.currentModeOfMovingPart, b.currentIndexInMode,
          b.maxRoundInCurrentMode, t.LocalPosition(), t.LocalScale()};
}
// Exact float comparison holds because both bars run the same reset code on the same random
// numbers. EXPECT rather than ASSERT reports every compared field that differs; z is left out.
void ExpectSame(const BarSnapshot& a, const BarSnapshot& b) {
  EXPECT_EQ(a.speed, b.speed);
  EXPECT_EQ(a.round, b.round);
  EXPECT_EQ(a.modeOfMovingPart, b.modeOfMovingPart);
  EXPECT_EQ(a.indexInMode, b.indexInMode);
  EXPECT_EQ(a.maxRoundInMode, b.maxRoundInMode);
  EXPECT_EQ(a.targetPosition.x, b.targetPosition.x);
  EXPECT_EQ(a.targetPosition.y, b.targetPosition.y);
  EXPECT_EQ(a.targetScale.x, b.targetScale.x);
  EXPECT_EQ(a.targetScale.y, b.targetScale.y);
}

TEST_F(MatchTest, NextRoundTwiceInAttackModeOpensTheBarAndResetsItTwice) {
  StartMatch();
  game::StatusBar& bar = Bar();
  game::StatusBar& twin = Bar("TwinBar");  // the same bar, not wired to the controller
  gc->movelist->SetActive(true);
  gc->mode = game::MODE_ATK;

  // Both bars start from seed 42, one driven by two NextRound calls and the other by two direct
  // resets. The snapshots would drift apart if NextRound reset the bar more or less than once per
  // call, or drew random numbers of its own between the resets.
  platform::Random::Seed(42);
  for (int i = 0; i < 2; ++i) {
    bar.canTap = false;
    gc->NextRound();
    EXPECT_TRUE(bar.canTap) << "call " << i;
    EXPECT_TRUE(Active(gc->statusBar));
    EXPECT_FALSE(Active(gc->movelist));
  }
  platform::Random::Seed(42);
  twin.ResetStatusBar();
  twin.ResetStatusBar();
  ExpectSame(Snapshot(bar), Snapshot(twin));
  EXPECT_EQ(gc->mode, game::MODE_ATK);
}

TEST_F(MatchTest, DefendModeHidesTheBarAndShowsTheMoveListHalfAGameSecondLater) {
  StartMatch();
  gc->mode = game::MODE_DEF;
  gc->NextRound();
  EXPECT_FALSE(Active(gc->statusBar));
  // The fixture scene holds no enemy; the round only logs that and goes on to show the move list.
  EXPECT_TRUE(tw.LogContains("no enemy to take its counter pose"));
  tw.StepSeconds(0.4f);
  EXPECT_FALSE(Active(gc->movelist));
  gc->Pause();
  tw.StepSeconds(3);
  EXPECT_FALSE(Active(gc->movelist)) << "the wait stands still while paused";
  gc->Resume();
  // 0.4 s before the pause and 0.2 s after it make 0.6 s of game time, just past the half second.
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(Active(gc->movelist));
  EXPECT_EQ(gc->mode, game::MODE_DEF);
}

TEST_F(MatchTest, NextRoundThreadLogsThenOpensTheRoundAfterItsDelay) {
  StartMatch();
  game::StatusBar& bar = Bar();
  bar.canTap = false;
  gc->StartRoutine("NextRoundThread");
  // The routine runs up to its first wait as soon as it is started, so the line is there before
  // any step.
  EXPECT_EQ(tw.LogCount("Start thread"), 1);
  tw.StepSeconds(gc->delayBeforeNextRound - 0.1f);
  EXPECT_FALSE(bar.canTap);
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(bar.canTap);
}

// The focus handler cannot simply call Pause in each state: from Paused that would log a second
// change, and from GameOver it would leave for the menu.
TEST_F(MatchTest, LosingFocusPausesOnlyWhilePlaying) {
  struct Case {
    const char* name;
    void (*setup)(MatchTest&);
    GameState after;
    int pauses;  // state changes the lost focus makes
  } cases[] = {
      {"playing", [](MatchTest&) {}, GameState::Paused, 1},
      {"paused", [](MatchTest& t) { t.gc->Pause(); }, GameState::Paused, 0},
      {"game over", [](MatchTest& t) { t.EndMatch(); }, GameState::GameOver, 0},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartMatch();
    c.setup(*this);
    // Drops the lines of the setup, whose own Pause would otherwise be counted in the paused row.
    platform::Log::Clear();
    int loads = scenes.LoadCount();
    tw.World().ApplicationFocus(false);
    tw.Step();
    EXPECT_EQ(State(), c.after);
    EXPECT_EQ(platform::Time::Scale(), 0);
    EXPECT_EQ(scenes.LoadCount(), loads) << "losing focus never leaves the match";
    EXPECT_EQ(tw.LogCount("Gamestate change from Playing to Paused"), c.pauses);
    EXPECT_FALSE(tw.LogContains("from Paused to Paused"));
    tw.World().ApplicationFocus(true);
    tw.Step();
    EXPECT_EQ(State(), c.after) << "regaining focus does not resume";
  }
}

// Instance is set even though the controller is loaded switched off, and one step is enough to
// enable it. Back then pausing the match shows that the controller really runs. Only StartMatch
// sets gc, so this test fetches the controller itself.
TEST_F(MatchTest, GuardEnablesASwitchedOffController) {
  tw.LoadScene(test::MatchFixtureFile("Guarded.json"));
  GameController* controller = GameController::Instance.Get();
  ASSERT_NE(controller, nullptr) << "a switched-off controller is still created";
  EXPECT_FALSE(controller->Enabled());
  tw.Step();
  EXPECT_TRUE(controller->Enabled());
  tw.PressKey(Key::Back);
  tw.Step();
  EXPECT_EQ(controller->GSM->gameState, GameState::Paused);
}

}  // namespace
