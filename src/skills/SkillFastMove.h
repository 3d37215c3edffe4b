// A plain dash: the fighter runs forward from where it stood, and its animation ends the dash,
// which puts it back on its start point and plays the finishing state.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class SkillFastMove : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SkillFastMove>& c);

  float moveSpeed = 0;  // world units per second of scaled time, along the fighter's own forward

 private:
  float xPos = 0, yPos = 0;

 public:
  bool isMoving = false;
  float explosionX = 0;
  int32_t typeExplosion = 0;

 private:
  bool hasAtk = false;

 public:
  std::string finishStateName;

  // Reached from events of the dash's animation.
  void StartMove();
  void FinishFastMoveAtk();

  void OnFrame() override;
};

}  // namespace game
