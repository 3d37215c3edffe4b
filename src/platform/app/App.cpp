// Start-up, the frame loop and shut-down.
#include "platform/app/App.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "platform/app/BesideOpening.h"
#include "platform/app/DataLock.h"
#include "platform/app/FrameDriver.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/MainLoop.h"
#include "platform/app/replay/HttpRecording.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplayPlayer.h"
#include "platform/app/replay/ReplaySetup.h"
#include "platform/app/Runtime.h"
#include "platform/core/Clock.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StartupStamp.h"
#include "platform/core/World.h"
#include "platform/http/ProcessHttpClient.h"
#include "platform/input/Input.h"
#include "platform/prefs/KeptData.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/PuppetStudio.h"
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

void PrintSummary(World& world, const GameHooks& hooks, const InputRecorder* recorder) {
  nlohmann::json s;
  s["frames"] = world.GetTime().frame;
  s["gameTime"] = world.GetTime().now;
  s["scene"] = SceneManager::ActiveSceneIndex();
  s["saved"] = Prefs::Current().LastSaveReachedDisk();
  // Only a recording that failed says so: a good one's summary is the same as its replay's.
  if (recorder && recorder->Failed()) s["recorded"] = false;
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

// Everything one run holds, made in this order and unmade in reverse. It lives on the heap
// because in the browser the frames run after Run has returned to the page; its destructor
// undoes what the run set for the whole process, on every way out (a return, a content error).
struct RunState {
  AppOptions options;
  GameHooks hooks;
  std::unique_ptr<ReplayPlayer> player;
  Settings settings;
  DataLock lock;
  std::optional<PreferenceStore> store;
  std::optional<World> world;
  std::unique_ptr<FrameDriver> driver;
  std::ofstream recordFile;
  std::unique_ptr<InputRecorder> recorder;
  std::unique_ptr<HttpClient> http;
  std::optional<ScopedProcessHttpClient> httpInUse;
  FrameLoopOptions loop;
  bool screenshotFailed = false;
  bool endsProcess = false;
  int exitStatus = 0;  // of a run that started: non-zero when something asked of it failed

  ~RunState() {
    httpInUse.reset();
    http.reset();
    recorder.reset();
    driver.reset();
    world.reset();
    Prefs::Use(nullptr);
    Settings::Use(nullptr);
    Clock::UseSystem();
  }
};

bool RunFrame(RunState& r) { return RunOneFrame(*r.world, *r.driver, r.loop); }

void FinishRun(RunState& r) {
  World& world = *r.world;
  if (r.recorder) r.recorder->Finish(world);
  world.ApplicationQuit();
  r.settings.ThrowIfFaulty();
  r.store->RetryFailedSave();
  if (r.options.summary == "json") PrintSummary(world, r.hooks, r.recorder.get());
  // The run went on for the player's sake, but what was asked of it was not done.
  if ((r.recorder && r.recorder->Failed()) || r.screenshotFailed) r.exitStatus = 1;
  if (r.endsProcess) r.driver->LeaveToExit();
  StartupStamp("finished");
}

// ---------------------------------------------------------------- start-up, step by step

// The log, the settings, the data folder's lock and the stored progress (a replay's, in memory,
// when one plays); nullopt when the run may go on, else the exit status.
std::optional<int> OpenSettingsAndProgress(RunState& r) {
  const AppOptions& o = r.options;
  ReplayPlayer* player = r.player.get();
  if (!o.dataDir.empty()) Paths::SetDataDirOverride(o.dataDir);
  OpenLog(o);
  r.settings.LoadStandardFiles();
  Settings::Use(&r.settings);
  Paths::EnsureDir(Paths::DataDir());
  // A replay runs on the recorded progress in memory: it never touches the player's own file,
  // so it needs no lock on the data folder either.
  if (!player && !r.lock.Acquire(Paths::DataDir())) return 1;
  PreferenceStore& store = r.store.emplace(player ? "" : Paths::DataDir() + "/prefs");
  store.Load();
  if (player) ApplyReplayState(player->Header(), r.settings, store);
  Prefs::Use(&store);
  return std::nullopt;
}

// The seed asked for, or a drawn one (a recording names the seed it drew).
uint64_t SeedRandom(const AppOptions& o) {
  uint64_t seed = o.seed ? *o.seed : std::random_device{}();
  Random::Seed(seed);
  return seed;
}

// The classes, the world and its systems.
RuntimeOptions MakeWorld(RunState& r) {
  const AppOptions& o = r.options;
  RegisterRuntimeClasses();
  if (r.hooks.registerClasses) r.hooks.registerClasses();
  World& world = r.world.emplace();
  RuntimeOptions ro;
  ro.assetsDir = Paths::AssetsDir();
  Log::Info("game data from " + ro.assetsDir);
  ro.headless = o.headless;
  ro.devKeys = o.devKeys || r.settings.GetBool("devKeys", false);
  ro.screenWidth = o.windowWidth;
  ro.screenHeight = o.windowHeight;
  InstallSystems(world, ro);
  return ro;
}

struct CalendarStart {
  int64_t clockStart;  // UTC seconds
  int utcOffset;
};

// The calendar clock: a replay's recorded start, the --clock moment, or now.
CalendarStart StartCalendarClock(RunState& r) {
  const AppOptions& o = r.options;
  ReplayPlayer* player = r.player.get();
  CalendarStart c{Clock::UtcNow().unixSeconds, Clock::LocalOffsetSeconds()};
  if (player) {
    c = {player->Header().clockStart, player->Header().utcOffset};
  } else if (o.clockStart) {
    c.utcOffset = Clock::OffsetAtLocal(*o.clockStart);
    c.clockStart = *o.clockStart - c.utcOffset;
  }
  if (o.headless || player || !o.record.empty() || o.clockStart) {
    // Such runs read calendar time from game frames, so ad pacing and daily rewards replay the
    // same way for the same seed, however fast the frames run.
    ReadClockFromFrames(*r.world, c.clockStart, c.utcOffset);
  }
  return c;
}

// The window or headless driver, not yet open, then the game's own start-up.
void AttachDriver(RunState& r) {
  r.driver = MakeFrameDriver(r.options);
  r.driver->Attach(*r.world);
  if (r.hooks.worldReady) r.hooks.worldReady(*r.world, r.options);
}

// The driver opened and the first scene built, beside each other when the opening is slow (a
// window): the build touches nothing of the window, and the window nothing of the world. The
// puppets' pictures, else made at the first frame before anything else of it, are made there
// too. False when the driver cannot open.
bool OpenWithFirstScene(RunState& r, const std::string& scene) {
  World& world = *r.world;
  FrameDriver& driver = *r.driver;
  auto load = [&world, &scene] { world.GetSystem<SceneManager>()->LoadNow(world, scene); };
  if (!driver.OpensSlowly()) {
    if (!driver.Open()) return false;
    StartupStamp("driver");
    driver.Connect(world);
    load();
    StartupStamp("scene");
    return true;
  }
  bool opened = OpenBesideBuild([&driver] { return driver.Open(); },
                                [&world, &load] {
                                  load();
                                  StartupStamp("scene");
                                  PuppetStudio::MakeMissing(world);
                                  StartupStamp("puppets");
                                });
  if (!opened) return false;
  StartupStamp("driver");
  driver.Connect(world);
  return true;
}

// --record: the inputs from here on go to the file; nullopt when it opened (or none is asked).
std::optional<int> StartRecording(RunState& r, uint64_t seed, const RuntimeOptions& ro, CalendarStart clock) {
  const AppOptions& o = r.options;
  if (o.record.empty()) return std::nullopt;
  r.recordFile.open(o.record, std::ios::binary | std::ios::trunc);
  if (!r.recordFile) {
    std::fprintf(stderr, "--record: %s cannot be written\n", o.record.c_str());
    return 2;
  }
  r.recorder = std::make_unique<InputRecorder>(
      r.recordFile, RecordingHeader(o, seed, ro.devKeys, clock.clockStart, clock.utcOffset, r.settings, *r.store),
      o.record);
  r.recorder->Attach(*r.world, *r.world->GetSystem<Input>());
  return std::nullopt;
}

// The network's answers are input too: recorded with the rest, or given back from the file.
void ConnectNetwork(RunState& r) {
  r.http = RunHttpClient(r.recorder.get(), r.player.get());
  if (r.http) r.httpInUse.emplace(*r.http);
}

// Sets the run up, step by step; nullopt when the frames may start, else the exit status.
std::optional<int> StartRun(RunState& r) {
  const AppOptions& o = r.options;
  if (auto code = OpenSettingsAndProgress(r)) return code;
  StartupStamp("settings and progress");
  uint64_t seed = SeedRandom(o);
  RuntimeOptions ro = MakeWorld(r);
  StartupStamp("game files");
  CalendarStart clock = StartCalendarClock(r);
  AttachDriver(r);
  std::string scene = SceneName(o.scene);
  if (scene.empty()) {
    std::fprintf(stderr, "--scene: no scene with build index %s (0 menu, 1 match, 2 tutorial)\n", o.scene.c_str());
    return 1;
  }
  if (auto code = StartRecording(r, seed, ro, clock)) return code;
  if (r.player) r.driver->SetLiveInput(false);
  ConnectNetwork(r);
  if (!OpenWithFirstScene(r, scene)) return 1;
  // A key the defaults file lacks or mistypes ends the run at the end of the frame that read it.
  r.loop = {o.frames, o.screenshot, o.atFrame, r.recorder.get(), r.player.get(), [&r] { r.settings.ThrowIfFaulty(); },
            &r.screenshotFailed};
  return std::nullopt;
}

int ReportContentError(const ContentError& e) {
  std::fprintf(stderr, "strikebar: bad game data: %s\n", e.what());
  Log::Write(LogLevel::Info, std::string("bad game data: ") + e.what());
  return EXIT_CONTENT_ERROR;
}

// StartRun, with a bad data file's message given here when no caller is left to give it.
std::optional<int> StartRunGuarded(RunState& r, bool callerCatches) {
  if (callerCatches) return StartRun(r);
  try {
    return StartRun(r);
  } catch (const ContentError& e) {
    return ReportContentError(e);
  }
}

int Run(const AppOptions& options, std::unique_ptr<ReplayPlayer> player, const GameHooks& hooks, bool endsProcess) {
  auto run = std::make_shared<RunState>();
  run->endsProcess = endsProcess;
  run->options = options;
  run->hooks = hooks;
  run->player = std::move(player);
  // The browser reads the kept progress in first and starts the run from its callback, so
  // there a start-up failure can only be reported, not returned.
  struct Start {
    std::optional<int> code;
    bool later = false;  // Run has returned: nobody up the stack catches
  };
  auto start = std::make_shared<Start>();
  LoadKeptData(options.dataDir.empty() ? Paths::DataDir() : options.dataDir, [run, start] {
    start->code = StartRunGuarded(*run, !start->later);
    if (!start->code) RunMainLoop([run] { return RunFrame(*run); }, [run] { FinishRun(*run); });
  });
  start->later = true;
  // On the desktop the frames have run by now; in the browser they have not yet begun.
  return start->code.value_or(run->exitStatus);
}

}  // namespace

int RunApp(int argc, char** argv, const GameHooks& hooks, bool endsProcess) {
  AppOptions options;
  if (auto code = ParseCommandLine(argc, argv, options)) return *code;
  std::unique_ptr<ReplayPlayer> player;
  if (auto code = PrepareReplay(options, player)) return *code;
  try {
    int status = Run(options, std::move(player), hooks, endsProcess);
    StartupStamp("closed");
    return status;
  } catch (const ContentError& e) {
    return ReportContentError(e);
  }
}

}  // namespace platform
