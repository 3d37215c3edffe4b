// Start-up, the frame loop and shut-down.
#include "platform/app/App.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>

#include "platform/app/DataLock.h"
#include "platform/app/FrameDriver.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/HttpRecording.h"
#include "platform/app/InputRecorder.h"
#include "platform/app/ReplayPlayer.h"
#include "platform/app/ReplaySetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Clock.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/http/ProcessHttpClient.h"
#include "platform/input/Input.h"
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
  s["saved"] = Prefs::Current().LastSaveReachedDisk();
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

int Run(const AppOptions& o, ReplayPlayer* player, const GameHooks& hooks) {
  if (!o.dataDir.empty()) Paths::SetDataDirOverride(o.dataDir);
  OpenLog(o);
  Settings settings;
  settings.LoadStandardFiles();
  Settings::Use(&settings);
  Paths::EnsureDir(Paths::DataDir());
  // A replay runs on the recorded progress in memory: it never touches the player's own file,
  // so it needs no lock on the data folder either.
  DataLock lock;
  if (!player && !lock.Acquire(Paths::DataDir())) return 1;
  PreferenceStore store(player ? "" : Paths::DataDir() + "/prefs");
  store.Load();
  if (player) ApplyReplayState(player->Header(), settings, store);
  Prefs::Use(&store);
  uint64_t seed = o.seed ? *o.seed : std::random_device{}();  // a recording names the seed it drew
  Random::Seed(seed);

  RegisterRuntimeClasses();
  if (hooks.registerClasses) hooks.registerClasses();
  World world;
  RuntimeOptions ro;
  ro.assetsDir = Paths::AssetsDir();
  Log::Info("game data from " + ro.assetsDir);
  ro.headless = o.headless;
  ro.devKeys = o.devKeys || settings.GetBool("devKeys", false);
  ro.screenWidth = o.windowWidth;
  ro.screenHeight = o.windowHeight;
  InstallSystems(world, ro);
  // The calendar clock: a replay's recorded start, the --clock moment, or now.
  int64_t clockStart = Clock::UtcNow().unixSeconds;
  int utcOffset = Clock::LocalOffsetSeconds();
  if (player) {
    clockStart = player->Header().clockStart;
    utcOffset = player->Header().utcOffset;
  } else if (o.clockStart) {
    utcOffset = Clock::OffsetAtLocal(*o.clockStart);
    clockStart = *o.clockStart - utcOffset;
  }
  if (o.headless || player || !o.record.empty() || o.clockStart) {
    // Such runs read calendar time from game frames, so ad pacing and daily rewards replay the
    // same way for the same seed, however fast the frames run.
    ReadClockFromFrames(world, clockStart, utcOffset);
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
  std::ofstream recordFile;
  std::unique_ptr<InputRecorder> recorder;
  if (!o.record.empty()) {
    recordFile.open(o.record, std::ios::binary | std::ios::trunc);
    if (!recordFile) {
      std::fprintf(stderr, "--record: %s cannot be written\n", o.record.c_str());
      return 2;
    }
    recorder = std::make_unique<InputRecorder>(
        recordFile, RecordingHeader(o, seed, ro.devKeys, clockStart, utcOffset, settings, store));
    recorder->Attach(world, *world.GetSystem<Input>());
  }
  if (player) driver->SetLiveInput(false);
  // The network's answers are input too: recorded with the rest, or given back from the file.
  std::unique_ptr<HttpClient> http = RunHttpClient(recorder.get(), player);
  std::optional<ScopedProcessHttpClient> httpInUse;
  if (http) httpInUse.emplace(*http);
  world.GetSystem<SceneManager>()->LoadNow(world, scene);

  // A key the defaults file lacks or mistypes ends the run at the end of the frame that read it.
  RunFrames(world, *driver,
            {o.frames, o.screenshot, o.atFrame, recorder.get(), player, [&settings] { settings.ThrowIfFaulty(); }});
  if (recorder) recorder->Finish(world);
  world.ApplicationQuit();
  settings.ThrowIfFaulty();
  store.RetryFailedSave();
  if (o.summary == "json") PrintSummary(world, hooks);
  Prefs::Use(nullptr);
  Settings::Use(nullptr);
  Clock::UseSystem();
  return 0;
}

}  // namespace

int RunApp(int argc, char** argv, const GameHooks& hooks) {
  AppOptions options;
  if (auto code = ParseCommandLine(argc, argv, options)) return *code;
  std::unique_ptr<ReplayPlayer> player;
  if (auto code = PrepareReplay(options, player)) return *code;
  try {
    return Run(options, player.get(), hooks);
  } catch (const ContentError& e) {
    std::fprintf(stderr, "strikebar: bad game data: %s\n", e.what());
    Log::Write(LogLevel::Info, std::string("bad game data: ") + e.what());
    return EXIT_CONTENT_ERROR;
  }
}

}  // namespace platform
