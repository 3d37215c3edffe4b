// Progress reaches the file: coins, the best score, the ads-off flag and the sound switches,
// written through the game's own operations, are in the preference file when it is read again
// from disk, and a restarted game starts from them. A match left in any way keeps its coins, its
// best score and its line on the records board on disk, also when the window is closed in the
// middle of play.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "audio/SoundManager.h"
#include "common/MatchStats.h"
#include "data/DataScript.h"
#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "match/GameController.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/services/Settings.h"
#include "support/DiskWorld.h"

namespace {

using game::DataScript;
using game::GameController;
using game::SoundManager;

// The first scene's services, as the menu brings them; their first frame has run.
void StartServices(test::TestWorld& tw) {
  platform::Spawn(*platform::TemplateLibrary::Global().Get("services"), {0, 0, 0});
  tw.Step();
}

struct ProgressOnDisk : ::testing::Test {
  platform::Settings settings;
  ProgressOnDisk() {
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
    game::MatchStats::Reset();
  }
  ~ProgressOnDisk() override { platform::Settings::Use(nullptr); }
};

TEST_F(ProgressOnDisk, EachOperationThatChangesProgressSavesIt) {
  using Values = std::map<std::string, int32_t>;
  struct Case {
    const char* what;
    std::function<void()> act;  // runs with the services started; the file is read at once after
    Values want;
  } cases[] = {
      {"first start", [] {}, {{"Coin", 0}, {"HiScore", 0}, {"RemoveAds", 0}, {"sound", 1}, {"music", 1}}},
      {"AddCoin", [] { DataScript::Instance->AddCoin(25); }, {{"Coin", 25}}},
      {"AddCoin spending", [] { DataScript::Instance->AddCoin(40); DataScript::Instance->AddCoin(-15); }, {{"Coin", 25}}},
      {"SaveHiScore", [] { DataScript::Instance->SaveHiScore(91); }, {{"HiScore", 91}}},
      {"BuyRemoveAds", [] { DataScript::Instance->BuyRemoveAds(); }, {{"RemoveAds", 1}}},
      {"sound switch", [] { SoundManager::Instance->TogleSound(); }, {{"sound", 0}, {"music", 1}}},
      {"music switch", [] { SoundManager::Instance->TogleMusic(); }, {{"sound", 1}, {"music", 0}}},
      {"both switches twice", [] {
         for (int i = 0; i < 2; ++i) { SoundManager::Instance->TogleSound(); SoundManager::Instance->TogleMusic(); }
       }, {{"sound", 1}, {"music", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::DiskWorld disk;
    StartServices(disk.World());
    c.act();
    Values onDisk = disk.OnDisk();
    for (const auto& [key, value] : c.want) {
      ASSERT_TRUE(onDisk.count(key)) << key << " is not in the file";
      EXPECT_EQ(onDisk.at(key), value) << key;
    }
  }
}

TEST_F(ProgressOnDisk, RestartedGameStartsFromWhatWasSaved) {
  test::DiskWorld disk;
  StartServices(disk.World());
  DataScript::Instance->AddCoin(120);
  DataScript::Instance->SaveHiScore(33);
  SoundManager::Instance->TogleSound();
  SoundManager::Instance->TogleMusic();

  StartServices(disk.Restart());
  EXPECT_EQ(DataScript::Instance->GetCoin(), 120);
  EXPECT_EQ(DataScript::Instance->GetHiScore(), 33);
  EXPECT_FALSE(SoundManager::Instance->IsSoundEnable());
  EXPECT_FALSE(SoundManager::Instance->IsMusicEnable());
}

// The shipped match scene on a file-backed store, with the run's services as the menu leaves
// them and the built-in player tapping until the score passes `score`.
struct DiskMatch {
  test::DiskWorld disk;
  GameController* gc = nullptr;

  explicit DiskMatch(int32_t score, int32_t storedBest = 0) {
    test::TestWorld& tw = disk.World();
    game::InstallServicesHook(tw.World());
    tw.World().AddSystem<game::AutoPlayer>(1.0f, 7);
    tw.LoadScene("match");
    tw.Step();
    if (storedBest) DataScript::Instance->SaveHiScore(storedBest);
    gc = GameController::Instance.Get();
    for (int frame = 0; gc && gc->score < score && frame < 60 * 600; ++frame) tw.Step();
  }
};

TEST_F(ProgressOnDisk, MatchLeftInAnyWayKeepsItsCoinsAndBestScoreOnDisk) {
  struct Case {
    const char* how;
    std::function<void(DiskMatch&)> leave;
  } cases[] = {
      {"window closed during play", [](DiskMatch& m) { m.disk.World().World().ApplicationQuit(); }},
      {"window closed while paused",
       [](DiskMatch& m) {
         m.gc->Pause();
         m.disk.World().World().ApplicationQuit();
       }},
      {"Quit from the pause panel",
       [](DiskMatch& m) {
         m.gc->Pause();
         m.gc->Quit();
       }},
      {"Replay key during play", [](DiskMatch& m) { m.gc->Replay(); }},
      {"game over, then the window closed",
       [](DiskMatch& m) {
         m.gc->StartRoutine("GameOver");
         m.disk.World().StepSeconds(m.gc->delayGameOver + 0.1f);
         ASSERT_EQ(m.gc->GSM->gameState, game::GameState::GameOver);
         m.disk.World().World().ApplicationQuit();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    int32_t enemiesBefore = game::MatchStats::enemiesDefeated;
    DiskMatch m(/*score=*/4);
    ASSERT_NE(m.gc, nullptr);
    ASSERT_GE(m.gc->score, 4) << "the built-in player did not score";
    m.gc->IncreaseCoin(9);
    c.leave(m);
    // What the match held when it was left (the game-over wait lets the fight go on a little).
    int32_t score = m.gc->score, coins = m.gc->coin;
    EXPECT_EQ(m.disk.OnDisk("HiScore"), score);
    EXPECT_EQ(m.disk.OnDisk("Coin"), coins);
    // The run is on the records board, written by the same save.
    EXPECT_EQ(m.disk.OnDisk("record0Score"), score);
    EXPECT_EQ(m.disk.OnDisk("record0Fighter"), 0);
    EXPECT_EQ(m.disk.OnDisk("record0Enemies"), game::MatchStats::enemiesDefeated - enemiesBefore);
    EXPECT_GT(m.disk.OnDisk("record0Date"), 20000101);
    EXPECT_EQ(m.disk.OnDisk("record1Score"), 0) << "one line a match, however it was left";
  }
}

TEST_F(ProgressOnDisk, LowerScoreLeavesTheStoredBestAlone) {
  DiskMatch m(/*score=*/2, /*storedBest=*/500);
  ASSERT_NE(m.gc, nullptr);
  m.disk.World().World().ApplicationQuit();
  EXPECT_EQ(m.disk.OnDisk("HiScore"), 500);
}

}  // namespace
