// The blink helper: its fighter teleports by a fixed offset and back, as its animation says.
#pragma once

#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class DolmarTeleportHelper : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DolmarTeleportHelper>& c);

  float deltaX = 0;
  float deltaY = 0;

  void DolmarJumpToPosition();
  // The body stays kinematic after the way back.
  void DolmarJumpToStartPosition();
};

}  // namespace game
