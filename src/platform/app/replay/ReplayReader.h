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

std::variant<Replay, ReplayError> ParseReplay(std::string_view text);

// Reads and parses a file; the error names the file and, where it applies, the line.
std::variant<Replay, std::string> LoadReplay(const std::string& path);

}  // namespace platform
