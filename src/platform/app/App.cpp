// Start-up, the frame loop and shut-down.
#include "platform/app/App.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

#include "platform/app/FrameDriver.h"
#include "platform/app/Runtime.h"
#include "platform/core/Clock.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Paths.h"
#include "platform/services/Settings.h"

namespace platform {

namespace {

void OpenLog(const AppOptions& o) {
  Log::SetVerbose(o.verbose);
  std::string dir = Paths::StateDir();
  if (Paths::EnsureDir(dir)) Log::OpenFile(dir + "/strikebar.log");
}

void PrintSummary(World& world, const GameHooks& hooks) {
  nlohmann::json s;
  s["frames"] = world.GetTime().frame;
  s["gameTime"] = world.GetTime().now;
  s["scene"] = SceneManager::ActiveSceneIndex();
  s["bestScore"] = Prefs::GetInt("HiScore");
  s["storedCoins"] = Prefs::GetInt("Coin");
  if (hooks.fillSummary) hooks.fillSummary(s);
  std::cout << s.dump() << std::endl;
}

std::string SceneName(const std::string& scene) {
  if (!scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos) {
    int index = std::atoi(scene.c_str());
    const auto& build = SceneManager::BuildScenes();
    if (index < 0 || index >= static_cast<int>(build.size())) return {};
    return build[index];
  }
  return scene;
}

int Run(const AppOptions& o, const GameHooks& hooks) {
  if (!o.dataDir.empty()) Paths::SetDataDirOverride(o.dataDir);
  OpenLog(o);
  Settings settings;
  settings.LoadStandardFiles();
  Settings::Use(&settings);
  // Every way out of a run (a return, a content error) undoes what it set for the process.
  ScopeExit unuseSettings([] { Settings::Use(nullptr); });
  Paths::EnsureDir(Paths::DataDir());
  PreferenceStore store(Paths::DataDir() + "/prefs");
  store.Load();
  Prefs::Use(&store);
  ScopeExit unusePrefs([] { Prefs::Use(nullptr); });
  Random::Seed(o.seed ? *o.seed : std::random_device{}());

  RegisterRuntimeClasses();
  if (hooks.registerClasses) hooks.registerClasses();
  World world;
  ScopeExit systemClock([] { Clock::UseSystem(); });  // the headless clock below reads this world
  RuntimeOptions ro;
  ro.assetsDir = Paths::AssetsDir();
  ro.headless = o.headless;
  ro.devKeys = o.devKeys || settings.GetBool("devKeys", false);
  ro.screenWidth = o.windowWidth;
  ro.screenHeight = o.windowHeight;
  InstallSystems(world, ro);
  if (o.headless) {
    // Headless runs read calendar time from game frames, so ad pacing and daily rewards
    // replay the same way for the same seed, however fast the machine runs the frames.
    int64_t start = Clock::UtcNow().unixSeconds;
    World* w = &world;
    Clock::SetSource([start, w] { return start + static_cast<int64_t>(w->GetTime().realNow); },
                     Clock::LocalOffsetSeconds());
  }
  std::unique_ptr<FrameDriver> driver = MakeFrameDriver(o);
  if (!driver) return 1;
  driver->Attach(world);
  if (hooks.worldReady) hooks.worldReady(world, o);

  std::string scene = SceneName(o.scene);
  if (scene.empty()) {
    std::fprintf(stderr, "--scene: no scene with build index %s (0 menu, 1 match, 2 tutorial)\n", o.scene.c_str());
    return 1;
  }
  world.GetSystem<SceneManager>()->LoadNow(world, scene);

  while (!Application::QuitRequested() && (o.frames < 0 || static_cast<int64_t>(world.GetTime().frame) < o.frames)) {
    if (!driver->BeginFrame(world)) Application::Quit();
    bool shot = !o.screenshot.empty() && static_cast<int64_t>(world.GetTime().frame) + 1 == o.atFrame;
    driver->Step(world, shot);
    if (shot) driver->Screenshot(world, o.screenshot);
  }
  world.ApplicationQuit();
  if (o.summary == "json") PrintSummary(world, hooks);
  return 0;
}

}  // namespace

int RunApp(int argc, char** argv, const GameHooks& hooks) {
  AppOptions options;
  if (auto code = ParseCommandLine(argc, argv, options)) return *code;
  try {
    return Run(options, hooks);
  } catch (const ContentError& e) {
    std::fprintf(stderr, "strikebar: bad game data: %s\n", e.what());
    Log::Write(LogLevel::Info, std::string("bad game data: ") + e.what());
    return EXIT_CONTENT_ERROR;
  }
}

}  // namespace platform
