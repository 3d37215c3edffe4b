// Wiring shared by the program and the tests: registering the runtime's classes and putting
// the runtime's systems into a world in frame order.
#pragma once

#include <string>

namespace platform {

class World;

struct RuntimeOptions {
  std::string assetsDir = "assets";
  bool headless = true;
  bool devKeys = false;
  int screenWidth = 1280;
  int screenHeight = 720;
};

// Registers every runtime component class (bodies, renderers, widgets, ...). Idempotent.
void RegisterRuntimeClasses();
// Adds the systems to a fresh world, in the order their phases run within each frame stage.
void InstallSystems(World& world, const RuntimeOptions& options);

}  // namespace platform
