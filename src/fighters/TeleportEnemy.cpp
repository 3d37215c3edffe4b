// The teleporting enemy.
#include "fighters/TeleportEnemy.h"

namespace game {

void TeleportEnemy::Describe(platform::ClassInfo<TeleportEnemy>& c) {
  c.Base<EnemyControler>();
  c.Field("percentTeleport", &TeleportEnemy::percentTeleport);
  c.Field("isTeleporting", &TeleportEnemy::isTeleporting);
  c.Field("percentCounter", &TeleportEnemy::percentCounter);
  c.Field("delayReturnIdleAfterfendTeleport", &TeleportEnemy::delayReturnIdleAfterfendTeleport);

  c.Operation("Teleport", &TeleportEnemy::Teleport);
  c.Operation("SetNormalTag", &TeleportEnemy::SetNormalTag);
  c.Routine("ReturnIdleAfterTeleport", &TeleportEnemy::ReturnIdleAfterTeleport);
}

void TeleportEnemy::Teleport() {}
void TeleportEnemy::SetNormalTag() {}
platform::Routine TeleportEnemy::ReturnIdleAfterTeleport() { co_return; }

}  // namespace game
