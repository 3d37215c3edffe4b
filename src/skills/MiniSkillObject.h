// A light projectile with the small explosion sound that passes through other projectiles.
#pragma once

#include "skills/SkillObject.h"

namespace game {

class MiniSkillObject : public SkillObject {
 public:
  static void Describe(platform::ClassInfo<MiniSkillObject>& c);

  void OnTriggerEnter(platform::Collider2D& other) override;
};

}  // namespace game
