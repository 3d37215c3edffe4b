// The ordinary projectile: hits the fighter of the other side, and ends another skill object it meets.
#pragma once

#include <cstdint>

#include "skills/MoveAbleObject.h"

namespace game {

class SkillObject : public MoveAbleObject {
 public:
  static void Describe(platform::ClassInfo<SkillObject>& c);

  bool hasExplosionSound = true;
  float damage = 0;
  bool isSkillOfEnemy = false;
  int32_t typeExplosion = 0;

  // The projectile kinds, the beam, the bomb and the boss leg replace this contact rule.
  void OnTriggerEnter(platform::Collider2D& other) override;
  void OnLeaveView() override;
};

}  // namespace game
