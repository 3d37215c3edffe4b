// A hitting area that does not move by itself and survives its hits.
#pragma once

#include <cstdint>

#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class SkillObjectDontDestroy : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SkillObjectDontDestroy>& c);

  bool hasExplosionSound = true;
  float damage = 0;
  bool isSkillOfEnemy = false;
  int32_t typeExplosion = 0;

  void OnTriggerEnter(platform::Collider2D& other) override;
};

}  // namespace game
