// One event as a backend hands it to the input system: what a run's recording holds, and what
// a replay feeds back through the same entry points.
#pragma once

#include "platform/core/Math.h"

namespace platform {

enum class Key;

struct InputEvent {
  enum class Kind { PointerDown, PointerUp, KeyDown, KeyUp, Focus, Close, Resize };
  Kind kind = Kind::PointerDown;
  Vec2 at;                    // pointer events: pixels from the bottom-left
  int width = 0, height = 0;  // pointer events: the screen size then; Resize: the new size
  Key key{};                  // key events
  bool focused = false;       // Focus
  // Presses and key downs: seconds of real time after the start of the frame that latches the
  // event, when it happened. 0 when the source cannot tell (the built-in player, an old recording).
  float offset = 0;
};

}  // namespace platform
