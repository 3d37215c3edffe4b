// The drawable size in pixels as the world's input system reports it (1280x720 without one).
#pragma once

namespace platform {

class World;

struct ScreenSize {
  int width = 1280, height = 720;
  static ScreenSize Of(const World& world);
};

}  // namespace platform
