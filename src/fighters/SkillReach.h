// Whether a skill that an exchange handed its turn reached the other side's fighter: the round
// waits for that fighter's stun, so a skill that reached nobody must let the round go on itself.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"

namespace platform { class SceneObject; }

namespace game {

class AbstractCharacterControler;

class SkillReach {
 public:
  // The skill is aimed at `target` (nullptr: at nobody, and nothing is owed).
  void Arm(AbstractCharacterControler* target);
  void Disarm() { target_.Reset(); }
  bool Armed() const { return static_cast<bool>(target_); }
  // The armed target when it met none of the skill's hits and is still there; nullptr otherwise.
  AbstractCharacterControler* MissedTarget() const;

  // Whether projectiles that `fighter`'s skill spawner spawned are still flying.
  static bool InFlight(platform::SceneObject& fighter);
  // How long a return to rest waits for them at most: a copy that never ends must not hold the round.
  static constexpr float MAX_FLIGHT = 3;
  // Whether a stun that ran out `overrun` seconds ago should hold on: the striker's strike is still
  // under way or its shots are still flying, and each later hit would end a stun of its own and
  // open a second round. At most MAX_FLIGHT: a strike cut short must not hold the round.
  static bool MoreComing(AbstractCharacterControler* striker, float overrun);

 private:
  platform::Ref<AbstractCharacterControler> target_;
  int32_t mark_ = 0;
};

}  // namespace game
