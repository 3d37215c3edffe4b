// The recorded run's start, on both sides.
#include "platform/app/replay/ReplaySetup.h"

#include <algorithm>
#include <cstdio>

#include "platform/app/HeadlessDriver.h"
#include "platform/app/replay/ReplayPlayer.h"
#include "platform/app/replay/ReplayReader.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Paths.h"
#include "platform/services/Settings.h"

namespace platform {

// Carries a run's starting state between the options, settings and stores and a ReplayHeader. On
// replay, PrepareReplay overwrites options from the header and hands the parsed recording to a
// ReplayPlayer, while ApplyReplayState and ReadClockFromFrames serve the state that lives outside
// the options. RecordingHeader gathers the same fields for a new recording, so a field added there
// also has to be put back on the replay side.
std::optional<int> PrepareReplay(AppOptions& o, std::unique_ptr<ReplayPlayer>& out) {
  if (o.replay.empty()) return std::nullopt;
  if (!o.record.empty()) {
    std::fprintf(stderr, "--replay: cannot be combined with --record\n");
    return 2;
  }
  auto loaded = LoadReplay(o.replay, static_cast<int>(SceneManager::BuildScenes().size()), Paths::AssetsDir() + "/scenes");
  if (auto* error = std::get_if<std::string>(&loaded)) {
    std::fprintf(stderr, "--replay: %s\n", error->c_str());
    return 2;
  }
  // Both references point into loaded, so the header has to be read before the move further down.
  Replay& replay = std::get<Replay>(loaded);
  const ReplayHeader& h = replay.header;
  o.seed = h.seed;
  o.scene = h.scene;
  o.windowWidth = h.width;
  o.windowHeight = h.height;
  o.devKeys = h.devKeys;
  o.autoplay.reset();
  // A frame count of zero or more already in the options is kept.
  if (o.frames < 0) {
    // A recording cut short by a crash runs to its last line.
    int64_t last = replay.lastFrame.value_or(0);
    // The later of the two ends counts: a last event at 840 and a last step at 900 give 900, and
    // two empty lists give 0. Reading back() relies on both lists being in frame order.
    if (!replay.lastFrame) {
      if (!replay.events.empty()) last = replay.events.back().frame;
      if (!replay.steps.empty()) last = std::max(last, replay.steps.back().frame);
    }
    o.frames = last;
  }
  out = std::make_unique<ReplayPlayer>(std::move(replay));
  return std::nullopt;
}

void ApplyReplayState(const ReplayHeader& h, Settings& settings, PreferenceStore& store) {
  for (auto& [key, value] : h.settings.items()) settings.Set(key, value);
  for (auto& [key, value] : h.prefs) store.SetInt(key, value);
}

// With clockStart 1000 and realNow 2.5 the clock reads 1002500 ms. The source keeps a bare pointer
// to the world, so the world must outlive its use.
void ReadClockFromFrames(const World& world, int64_t clockStart, int utcOffset) {
  int64_t startMillis = clockStart * 1000;
  const World* w = &world;
  Clock::SetSourceMillis(
      [startMillis, w] { return startMillis + static_cast<int64_t>(w->GetTime().realNow * 1000.0); }, utcOffset);
}

ReplayHeader RecordingHeader(const AppOptions& o, uint64_t seed, bool devKeys, int64_t clockStart, int utcOffset,
                             const Settings& settings, const PreferenceStore& store) {
  ReplayHeader h;
  h.seed = seed;
  h.scene = o.scene;
  h.width = o.windowWidth;
  h.height = o.windowHeight;
  h.clockStart = clockStart;
  h.utcOffset = utcOffset;
  h.step = HeadlessDriver::HEADLESS_STEP;  // a window's first measured step is the same
  h.devKeys = devKeys;
  h.autoplay = o.autoplay;
  h.prefs = store.Values();
  h.settings = settings.Values();
  return h;
}

}  // namespace platform
