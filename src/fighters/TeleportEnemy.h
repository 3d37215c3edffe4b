// An enemy that may teleport out of reach when its detector sees a player's skill object.
#pragma once

#include "fighters/EnemyControler.h"

namespace game {

class TeleportEnemy : public EnemyControler {
 public:
  static void Describe(platform::ClassInfo<TeleportEnemy>& c);

  float percentTeleport = 0;
  bool isTeleporting = false;
  float percentCounter = 0;
  float delayReturnIdleAfterfendTeleport = 0;

  void Teleport();
  // Reached from an animation event once the enemy is back in place.
  void SetNormalTag();
  platform::Routine ReturnIdleAfterTeleport();
};

}  // namespace game
