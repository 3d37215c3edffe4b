// The scene-wide effect spawner: explosion effects beside the fighter that is hit, and coin drops.
#pragma once

#include <cstdint>

#include "skills/SkillHelper.h"

namespace platform { class Transform; }

namespace game {

class EffectHelper : public SkillHelper {
 public:
  static void Describe(platform::ClassInfo<EffectHelper>& c);
  // Set on the first frame, not at creation.
  static platform::Ref<EffectHelper> instance;

  // On the player's side when isSkillOfEnemy is true, on the enemy's side otherwise.
  void GenExplosionEffect(int32_t i, bool isSkillOfEnemy);
  void GenExplosionEffect(int32_t type, const platform::Transform& transformEffect);

  void OnFirstFrame() override;
};

}  // namespace game
