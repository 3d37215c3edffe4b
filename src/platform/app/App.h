// The program: command line, files on disk, the world and its backends, the frame loop.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "platform/app/AppOptions.h"

namespace platform {

class World;

// What the game adds to the runtime, handed in by main() (the runtime never includes game code).
struct GameHooks {
  std::function<void()> registerClasses;
  // Called once the world and its systems exist, before the first scene loads.
  std::function<void(World&, const AppOptions&)> worldReady;
  std::function<void(nlohmann::json&)> fillSummary;
};

// `endsProcess`: the program exits as soon as this returns (main's call), so a window's closing
// leaves to the system what it frees anyway.
int RunApp(int argc, char** argv, const GameHooks& hooks, bool endsProcess = false);

}  // namespace platform
