// The jump of the jump helpers: the fighter moves by an offset (or back by it) and its body turns
// kinematic, so that it hangs where it landed with neither gravity nor pushes.
#pragma once

namespace platform { class Script; }

namespace game {

struct FighterJump {
  // Moves the script's object by (sign * deltaX, sign * deltaY) on the z = 0 plane.
  static void By(platform::Script& on, float deltaX, float deltaY, float sign);
};

}  // namespace game
