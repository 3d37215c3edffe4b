// Leaving a match: the match's coins reach the store exactly once (replay, quit, share, closing
// the application), the double-coins video, the store page, the run summary's figures, and a
// match that runs without the run's services.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "GameRegistry.h"
#include "match/MatchFixture.h"
#include "platform/core/Registry.h"
#include "platform/services/Application.h"

namespace {

using game::GameController;
using game::GameState;
using platform::AdFormat;
using test::MatchTest;

// Counts the rewarded-video loads asked for so far. The list keeps earlier requests too, so
// callers compare the count before and after an action.
int VideoRequests(const platform::AdSystem& ads) {
  int n = 0;
  for (const auto& r : ads.Requests()) n += r.format == AdFormat::RewardedVideo;
  return n;
}

TEST_F(MatchTest, LeavingTheApplicationStoresTheMatchCoinsOnce) {
  struct Case {
    const char* name;
    std::function<void(MatchTest&)> before;  // what happens before the application quits
  } cases[] = {
      {"during play", [](MatchTest&) {}},
      {"while paused", [](MatchTest& t) { t.gc->Pause(); }},
      {"on the game-over panel", [](MatchTest& t) { t.EndMatch(); }},
      {"right after Quit", [](MatchTest& t) { t.gc->Quit(); }},
      {"right after Replay", [](MatchTest& t) { t.gc->Replay(); }},
      {"after going to the background", [](MatchTest& t) { t.tw.World().ApplicationBackground(); }},
      {"under the full-screen ad after Replay",
       [](MatchTest& t) {
         // After the clock is moved on, Replay puts the ad up and the match stays alive beneath
         // it, so the application quits after Replay but before the scene has changed. A failed
         // ASSERT here returns from the lambda only, not from the test.
         t.tw.SetClock(1767225600 + 31);
         t.gc->Replay();
         t.tw.Step();
         ASSERT_NE(t.ads.Overlay(), nullptr);
         ASSERT_TRUE(GameController::Instance);
       }},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from 10 stored coins and earns 12, so 22 is right whichever way the match
    // ends; storing them twice would give 34.
    platform::Prefs::SetInt("Coin", 10);
    StartMatch();
    gc->IncreaseCoin(12);
    c.before(*this);
    tw.World().ApplicationQuit();
    // A repeated quit must find nothing left to store.
    tw.World().ApplicationQuit();
    EXPECT_EQ(StoredCoins(), 22);
    if (ads.Overlay()) {  // close the ad, so the next case starts from a plain match
      tw.PressKey(platform::Key::Back);
      tw.Step(2);
    }
  }
}

// A phone may close a backgrounded app without a word: the coins so far go in at once, and
// those earned after coming back follow, each coin once.
TEST_F(MatchTest, GoingToTheBackgroundStoresTheCoinsSoFar) {
  struct Case {
    const char* name;
    std::function<void(MatchTest&)> before;  // where the match stands when the app goes
  } cases[] = {
      {"during play", [](MatchTest&) {}},
      {"while paused", [](MatchTest& t) { t.gc->Pause(); }},
      {"on the game-over panel", [](MatchTest& t) { t.EndMatch(); }},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Prefs::SetInt("Coin", 10);
    StartMatch();
    gc->IncreaseCoin(12);
    c.before(*this);
    tw.World().ApplicationBackground();
    EXPECT_EQ(StoredCoins(), 22);
    tw.World().ApplicationBackground();
    EXPECT_EQ(StoredCoins(), 22);
    // Only what was earned since the last store may follow: 22 + 5 = 27. Storing the whole match
    // total again would give 39.
    gc->IncreaseCoin(5);
    tw.World().ApplicationQuit();
    EXPECT_EQ(StoredCoins(), 27);
  }
}

TEST_F(MatchTest, ReplayQuitAndShareStoreTheCoinsAndLeaveThroughTheAdManager) {
  struct Case {
    const char* button;
    const char* scene;
  } cases[] = {{"Replay", "match"}, {"Quit", "menu"}, {"Share", "menu"}};
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    platform::Prefs::SetInt("Coin", 1);
    StartMatch();
    gc->IncreaseCoin(5);
    gc->IncreaseCoin(3);
    EXPECT_EQ(Shown(gc->coinTxt), "8");
    EXPECT_EQ(StoredCoins(), 1) << "match coins wait for the match to be left";
    // Pausing first sets the time scale to 0, so the check for 1 shows that leaving restores it.
    gc->Pause();
    ASSERT_TRUE(platform::Registry::Invoke(*gc, c.button, {}));  // as the scene's button calls it
    EXPECT_EQ(platform::Time::Scale(), 1);
    // 1 stored plus 5 and 3 earned make 9, already in place before the step that changes the
    // scene; the same 9 afterwards shows that tearing down the match adds nothing.
    EXPECT_EQ(StoredCoins(), 9);
    tw.Step();
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), c.scene);
    EXPECT_EQ(StoredCoins(), 9);
  }
}

TEST_F(MatchTest, RewardButtonIsOfferedOnlyWithALoadedVideoAndOnlyOnce) {
  struct Case {
    bool videosFail;
    bool offered;
    int quitRequests;  // rewarded-video loads Quit asks for
  } cases[] = {{false, true, 0}, {true, false, 1}};
  // The failing row has to stay last: Boot switches the failure on but never off again, so a row
  // after it would get no video either. Shutdown at the end of each row lets Boot create the
  // services anew.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.videosFail ? "no video loaded" : "a video loaded");
    Boot(c.videosFail);
    StartMatch();
    gc->IncreaseCoin(4);
    EndMatch();
    EXPECT_EQ(Active(gc->rewardVideoBtn), c.offered);
    if (c.offered) {
      gc->RewardVideoBtnClick();
      EXPECT_FALSE(Active(gc->rewardVideoBtn));
      EXPECT_TRUE(Active(gc->rewardVideoPanel));
      // Declining uses up the offer: the button does not come back.
      gc->ClickNoToWatchVideo();
      EXPECT_FALSE(Active(gc->rewardVideoPanel));
      EXPECT_FALSE(Active(gc->rewardVideoBtn));
    }
    int before = VideoRequests(ads);
    gc->Quit();
    EXPECT_EQ(VideoRequests(ads), before + c.quitRequests);
    tw.Step();
    Shutdown();
  }
}

TEST_F(MatchTest, WatchedDoubleCoinVideoDoublesTheMatchCoinsAndQuitStoresTheDoubledAmount) {
  Boot();
  platform::Prefs::SetInt("Coin", 0);
  StartMatch();
  gc->IncreaseCoin(35);
  EndMatch();
  ASSERT_TRUE(Active(gc->rewardVideoBtn));
  gc->RewardVideoBtnClick();
  gc->ClickYesToWatchVideo();
  EXPECT_FALSE(Active(gc->rewardVideoPanel));
  EXPECT_EQ(game::AdmobManager::Instance->currentRewardVideoMode, game::AdmobManager::MODE_DOUBLE_COIN);
  ASSERT_NE(ads.Overlay(), nullptr);
  tw.StepSeconds(6);  // real time: the video runs although game time stands still
  tw.PressKey(platform::Key::Back);
  tw.Step(2);
  ASSERT_EQ(ads.Overlay(), nullptr);
  EXPECT_EQ(State(), GameState::GameOver) << "Back closes the video, not the match";
  EXPECT_EQ(gc->coin, 70);
  EXPECT_EQ(Shown(gc->coinTxt), "70");
  EXPECT_EQ(game::MatchStats::matchCoins, 70);
  EXPECT_FALSE(Active(gc->rewardVideoBtn));
  // 35 became 70 in the match itself, so Quit stores 70 and not 35 plus 70.
  gc->Quit();
  EXPECT_EQ(StoredCoins(), 70);
}

TEST_F(MatchTest, RateOpensTheStorePageOfThisGame) {
  // The shipped defaults plus the store prefix, in a file of this process's own.
  nlohmann::json defaults;
  std::ifstream(test::TestWorld::AssetsDir() + "/config/settings.json") >> defaults;
  defaults["storeDetailsPrefix"] = "https://store.example/details?id=";
  std::string file = ::testing::TempDir() + "match_rate_" + std::to_string(getpid()) + ".json";
  // The temporary stream is closed at the end of this statement, so the file is fully written
  // before LoadDefaults opens it.
  std::ofstream(file) << defaults.dump();
  platform::Settings withPrefix;
  withPrefix.LoadDefaults(file);
  defaults["storeDetailsPrefix"] = "";
  // The same file is written again for the second object; this works only because the first has
  // already read it.
  std::ofstream(file) << defaults.dump();
  platform::Settings noPrefix;
  noPrefix.LoadDefaults(file);
  std::remove(file.c_str());

  StartMatch();
  platform::Application::ClearOpenedURLs();
  platform::Settings::Use(&noPrefix);
  gc->Rate();
  EXPECT_TRUE(platform::Application::OpenedURLs().empty()) << "no prefix set: nothing to open";
  platform::Settings::Use(&withPrefix);
  gc->Rate();
  ASSERT_EQ(platform::Application::OpenedURLs().size(), 1u);
  EXPECT_EQ(platform::Application::OpenedURLs()[0], "https://store.example/details?id=com.strikebar.game");
  EXPECT_EQ(State(), GameState::Playing);
  platform::Application::ClearOpenedURLs();
  // The two settings objects are locals, so the fixture's own must be back in use before they go
  // out of scope.
  platform::Settings::Use(&settings);
}

TEST_F(MatchTest, SummaryFollowsTheLiveMatchAndKeepsTheRunsFigures) {
  auto summary = [] {
    nlohmann::json j;
    game::FillSummary(j);
    return j;
  };
  // No controller exists yet, so there is no state to report.
  EXPECT_TRUE(summary()["state"].is_null());
  Boot();
  StartMatch();
  for (int i = 0; i < 5; ++i) gc->IncreaseScore();
  gc->IncreaseCoin(3);
  EndMatch();
  game::MatchStats::EnemyDefeated();
  game::MatchStats::EnemyDefeated();
  nlohmann::json j = summary();
  EXPECT_EQ(j["state"], "GameOver");
  EXPECT_EQ(j["score"], 5);
  EXPECT_EQ(j["maxScore"], 5);
  EXPECT_EQ(j["matchCoins"], 3);
  // A match counts once it is over; the second one, still being played below, leaves the figure at
  // 1.
  EXPECT_EQ(j["matches"], 1);
  EXPECT_EQ(j["enemiesDefeated"], 2);

  gc->Replay();
  tw.Step();
  StartMatch();
  gc->IncreaseScore();
  gc->IncreaseScore();
  j = summary();
  EXPECT_EQ(j["state"], "Playing");
  // The score and coins follow the live match, while maxScore keeps the 5 of the first one.
  EXPECT_EQ(j["score"], 2);
  EXPECT_EQ(j["maxScore"], 5);
  EXPECT_EQ(j["matchCoins"], 0);
  EXPECT_EQ(j["matches"], 1);

  gc->Quit();
  tw.Step();
  j = summary();
  EXPECT_TRUE(j["state"].is_null());
  // With no match alive the state is null and the score 0, but the run's best score and defeated
  // enemies remain.
  EXPECT_EQ(j["score"], 0);
  EXPECT_EQ(j["maxScore"], 5);
  EXPECT_EQ(j["enemiesDefeated"], 2);
}

// Boot is not called, so the test creates neither the data store nor the ad manager, and each call
// must cope without them. The best score still reads 2, since showing it does not need those
// services.
TEST_F(MatchTest, WithoutTheRunsServicesAMatchStillPlaysEndsAndLeaves) {
  StartMatch();
  gc->IncreaseScore();
  gc->IncreaseScore();
  gc->Pause();
  gc->Resume();
  EndMatch();
  EXPECT_EQ(Shown(gc->gameover_hiscore_txt), "2");
  EXPECT_FALSE(Active(gc->rewardVideoBtn));
  gc->ClickYesToWatchVideo();
  gc->Replay();
  tw.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "match");
  StartMatch();
  gc->Quit();
  tw.Step();
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "menu");
  // The menu is showing and the match is gone, so quitting has no controller to store from.
  tw.World().ApplicationQuit();
}

}  // namespace
