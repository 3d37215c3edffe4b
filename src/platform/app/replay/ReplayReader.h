// Reads a replay file. ParseReplay is a pure function over the text, so every damaged or
// foreign file is one clear error, never a crash, whatever it holds.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/app/replay/ReplayFormat.h"

namespace platform {

struct ReplayError {
  int line = 0;  // 1-based; 0 when the problem is not on one line
  std::string message;
};

// A recording of the longest run a player makes (a line a frame for hours) fits many times over;
// a line holds at most a header with the settings, or one network answer.
constexpr size_t MAX_REPLAY_BYTES = size_t{128} << 20;
constexpr size_t MAX_REPLAY_LINE_BYTES = size_t{1} << 20;

std::variant<Replay, ReplayError> ParseReplay(std::string_view text);

// ParseReplay, then the header's scene checked as --scene checks it (a build index below
// buildScenes, or a scene's name in scenesDir). Touches no file but the scene's.
std::variant<Replay, ReplayError> CheckReplay(std::string_view text, int buildScenes, const std::string& scenesDir);

// Reads a file as the progress file is read (a regular file only, never blocking, at most
// MAX_REPLAY_BYTES), then CheckReplay; the error names the file and, where it applies, the line.
std::variant<Replay, std::string> LoadReplay(const std::string& path, int buildScenes, const std::string& scenesDir);

}  // namespace platform
