// The run's services: the menu brings them, a run started in the match or the tutorial gets
// them before its scene is built, and later loads never leave a second copy of any.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "ads/AdmobManager.h"
#include "ads/NetworkManager.h"
#include "audio/SoundManager.h"
#include "data/DataScript.h"
#include "platform/services/Settings.h"
#include "support/TestWorld.h"

using game::AdmobManager;
using game::DataScript;
using game::NetworkManager;
using game::SoundManager;
using platform::SceneObject;

namespace {

// Live components of a type in every tree of the world.
template <class T>
int CountLive(platform::World& world) {
  int n = 0;
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.IsDestroyed()) return;
    n += static_cast<int>(o.GetComponents<T>().size());
    for (SceneObject* c : o.Children()) walk(*c);
  };
  for (SceneObject* r : world.Roots()) walk(*r);
  return n;
}

bool AllSet() {
  return DataScript::Instance && SoundManager::Instance && AdmobManager::Instance && NetworkManager::Instance;
}

// One run of the program, with the same services hook the program installs.
struct GameRun {
  platform::Settings settings;
  test::TestWorld tw;
  GameRun() {
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
    game::InstallServicesHook(tw.World());
  }
  ~GameRun() { platform::Settings::Use(nullptr); }
  void Load(const std::string& scene) {
    tw.LoadScene(scene);
    tw.Step(2);  // copies brought by a later load remove themselves at the end of a frame
  }
  void ExpectOneOfEach() {
    EXPECT_EQ(CountLive<DataScript>(tw.World()), 1);
    EXPECT_EQ(CountLive<SoundManager>(tw.World()), 1);
    EXPECT_EQ(CountLive<AdmobManager>(tw.World()), 1);
    EXPECT_EQ(CountLive<NetworkManager>(tw.World()), 1);
  }
};

TEST(Services, FirstSceneOfARunDecidesWhoBringsThem) {
  struct Case { const char* scene; bool services; };
  // The menu has its own copy; the match and the tutorial get the template before they are
  // built; a scene outside the build list (the showcase) runs without them.
  Case cases[] = {{"menu", true}, {"match", true}, {"tutorial", true}, {"showcase", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameRun run;
    run.Load(c.scene);
    EXPECT_EQ(AllSet(), c.services);
    if (!c.services) continue;
    run.ExpectOneOfEach();
    ASSERT_TRUE(DataScript::Instance);
    EXPECT_TRUE(run.tw.World().IsPersistent(&DataScript::Instance->GetObject()));
    // The store started before the ad manager read it, and every clip of the roster is set.
    EXPECT_FALSE(run.tw.LogContains("no data store before the ad manager"));
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
  }
}

TEST(Services, LaterLoadsKeepTheFirstOfEach) {
  std::vector<std::vector<std::string>> runs = {{"menu", "menu"},
                                                {"menu", "match", "menu"},
                                                {"match", "menu", "tutorial"},
                                                {"match", "match"}};
  for (const auto& loads : runs) {
    SCOPED_TRACE(loads.front() + " then " + loads[1]);
    GameRun run;
    run.Load(loads.front());
    const DataScript* store = DataScript::Instance.Get();
    const SoundManager* sound = SoundManager::Instance.Get();
    const AdmobManager* ads = AdmobManager::Instance.Get();
    const NetworkManager* net = NetworkManager::Instance.Get();
    for (size_t i = 1; i < loads.size(); ++i) run.Load(loads[i]);
    run.ExpectOneOfEach();
    EXPECT_EQ(DataScript::Instance.Get(), store);
    EXPECT_EQ(SoundManager::Instance.Get(), sound);
    EXPECT_EQ(AdmobManager::Instance.Get(), ads);
    EXPECT_EQ(NetworkManager::Instance.Get(), net);
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
  }
}

TEST(Services, AMissingServiceIsStartedAgainWithoutDoublingTheOthers) {
  GameRun run;
  run.Load("match");
  run.tw.World().Destroy(&AdmobManager::Instance->GetObject());
  run.tw.Step();
  ASSERT_FALSE(AdmobManager::Instance);
  run.Load("tutorial");
  EXPECT_TRUE(AllSet());
  run.ExpectOneOfEach();
}

}  // namespace
