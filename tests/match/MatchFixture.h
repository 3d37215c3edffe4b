// A match scene in a headless world: the run's services (data store, ad manager on the local
// provider) when a test wants them, then the fixture scene with the controller and its panels.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ads/AdmobManager.h"
#include "attack/StatusBar.h"
#include "common/MatchStats.h"
#include "data/DataScript.h"
#include "match/GameController.h"
#include "platform/ads/AdSystem.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Settings.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace test {

inline std::string MatchFixtureFile(const std::string& name) {
  return std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/match/" + name;
}

struct MatchTest : ::testing::Test {
  TestWorld tw;
  platform::Settings settings;
  platform::AdSystem& ads = *tw.World().GetSystem<platform::AdSystem>();
  platform::SceneManager& scenes = *tw.World().GetSystem<platform::SceneManager>();
  game::GameController* gc = nullptr;

  explicit MatchTest(const std::string& prefsPath = "") : tw(1, prefsPath) {
    settings.LoadDefaults(TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
    ads.SetConfig({0.5f, 1, false, 5});
    game::MatchStats::Reset();
  }
  ~MatchTest() override { platform::Settings::Use(nullptr); }

  // The first scene's services, in their order; every first ad load has arrived afterwards.
  void Boot(bool videosFail = false) {
    if (videosFail) ads.SetConfig({0.5f, 1, true, 5});
    tw.Create("Data")->AddComponent<game::DataScript>();
    tw.Create("Ads")->AddComponent<game::AdmobManager>();
    tw.StepSeconds(1);
  }

  // Ends the run's services, so the next case boots afresh in the same world.
  void Shutdown() {
    tw.World().Destroy(&game::AdmobManager::Instance->GetObject());
    tw.World().Destroy(&game::DataScript::Instance->GetObject());
    tw.Step();
  }

  // A fresh match; the active scene is "match", so a replay reloads that scene.
  game::GameController* StartMatch() {
    tw.LoadScene("match");
    platform::Log::Clear();  // the shipped scene's own controller has logged its start
    tw.LoadScene(MatchFixtureFile("Match.json"));
    gc = game::GameController::Instance.Get();
    EXPECT_NE(gc, nullptr);
    tw.Step();
    return gc;
  }

  void EndMatch() {
    gc->StartRoutine("GameOver");
    tw.StepSeconds(gc->delayGameOver + 0.1f);
    ASSERT_EQ(State(), game::GameState::GameOver);
  }

  // NullState once the match scene is gone.
  game::GameState State() const {
    game::GameController* live = game::GameController::Instance.Get();
    return live ? live->GSM->gameState : game::GameState::NullState;
  }
  static bool Active(const platform::Ref<platform::SceneObject>& o) { return o && o->ActiveSelf(); }
  static std::string Shown(const platform::Ref<platform::Text>& t) { return t ? t->text : "(none)"; }
  game::StatusBar& Bar(const char* name = "StatusBar") {
    return *tw.World().Find(name)->GetComponent<game::StatusBar>();
  }
  static int32_t StoredCoins() { return platform::Prefs::GetInt("Coin"); }
};

}  // namespace test
