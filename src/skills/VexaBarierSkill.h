// A special move that teleports the fighter away for a while and brings it back with a flash.
#pragma once

#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace game {

class VexaBarierSkill : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<VexaBarierSkill>& c);

  float newXPos = 0;
  float newYPos = 0;
  float origionalX = 0;
  float origionalY = 0;
  float deltaTime = 0;  // seconds of scaled time away

  // Reached from an event of the move's animation.
  void Teleport();
  platform::Routine TeleportBack();

 private:
  void SetKinematic(bool kinematic);
};

}  // namespace game
