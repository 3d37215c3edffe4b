// How --record and --replay shape a run: what the recording's header holds, and how a replay's
// header sets the options, settings and progress store so the run repeats exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/app/AppOptions.h"
#include "platform/app/replay/ReplayFormat.h"

namespace platform {

class PreferenceStore;
class ReplayPlayer;
class Settings;
class World;

// Loads --replay FILE and makes the options those of the recorded run (seed, scene, screen
// size, dev keys, the frame it ended at; the built-in player stays off, because its taps are in
// the file). Prints one line and returns exit status 2 when the file cannot be used.
std::optional<int> PrepareReplay(AppOptions& options, std::unique_ptr<ReplayPlayer>& out);

// The recorded settings and progress replace the replaying machine's own for this run.
void ApplyReplayState(const ReplayHeader& header, Settings& settings, PreferenceStore& store);

// The calendar clock of a headless, recorded or replayed run: from clockStart (Unix seconds) on,
// advanced by the frames' real time, so it reads the same however fast the frames run.
void ReadClockFromFrames(const World& world, int64_t clockStart, int utcOffset);

ReplayHeader RecordingHeader(const AppOptions& options, uint64_t seed, bool devKeys, int64_t clockStart,
                             int utcOffset, const Settings& settings, const PreferenceStore& store);

}  // namespace platform
