// A projectile that stops on the enemy and plays its own explosion animation instead of ending.
#pragma once

#include "skills/SkillObject.h"

namespace game {

class ExplosionSkill : public SkillObject {
 public:
  static void Describe(platform::ClassInfo<ExplosionSkill>& c);

  void OnTriggerEnter(platform::Collider2D& other) override;
};

}  // namespace game
