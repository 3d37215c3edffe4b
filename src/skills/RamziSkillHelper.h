// The leap helper: its fighter jumps by a fixed offset and back, as its animation says.
#pragma once

#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class RamziSkillHelper : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<RamziSkillHelper>& c);

  float deltaX = 0;
  float deltaY = 0;

  void JumpToPosition();
  // The body stays kinematic after the way back.
  void JumpToStartPosition();
};

}  // namespace game
