// A part of the fighter's body that flies to the enemy, clings to it and explodes after a delay.
#pragma once

#include <cstdint>

#include "common/MyGameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace game {

class GormBodyPart : public MyGameObject {
 public:
  static void Describe(platform::ClassInfo<GormBodyPart>& c);

 private:
  bool hasTarget = false;

 public:
  float damage = 0;
  float timeBeforeExplosion = 0;
  int32_t typeExplosion = 0;
  float speed = 0;
  float deltaYPosition = 0;

 private:
  platform::Vec2 targetPoint;

 public:
  void MakelightingChargeSound();

  // The part aims where the enemy stood on its first frame, and needs no contact to strike.
  void OnFirstFrame() override;
  void OnFrame() override;

  bool HasTarget() const { return hasTarget; }
  platform::Vec2 TargetPoint() const { return targetPoint; }

 private:
  void Cling();
  platform::Routine Explode();
};

}  // namespace game
