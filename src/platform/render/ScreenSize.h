// The drawable size in pixels as the world's input system reports it (1280x720 without one),
// and its safe area: the part clear of notches and rounded corners that widgets anchor to.
#pragma once

#include "platform/render/Rect.h"

namespace platform {

class World;

struct ScreenSize {
  int width = 1280, height = 720;
  Rect safe{{0, 0}, {1280, 720}};  // pixels from the bottom-left; never empty
  static ScreenSize Of(const World& world);
};

}  // namespace platform
