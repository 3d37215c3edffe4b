// The teleporting enemy.
#include "fighters/TeleportEnemy.h"

#include "audio/SoundManager.h"
#include "common/FightMode.h"
#include "common/TypeText.h"
#include "fighters/FighterLinks.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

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

void TeleportEnemy::Teleport() {
  // A beaten enemy stays put: stopping its routines would cancel the hand-over to the next one.
  if (!(health > 0)) return;
  if (!(platform::Random::Value() < percentTeleport) || isTeleporting) {
    platform::Log::Debug("ko teleprot dc ");
    return;
  }
  isTeleporting = true;
  ++hitsMet;
  PlayState("Teleport");
  // No skill takes this tag for a target; an animation event gives "Enemy" back.
  GetObject().tag = "Teleporting";
  FighterLinks& links = FighterLinks::Current();
  links.ShowInfoText(TypeText::TYPE_DEFEND);
  if (platform::Random::Value() < percentCounter) links.SetMode(MODE_DEF);
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->TeleportSound();
  StopAllRoutines();
  StartRoutine("ReturnIdleAfterTeleport");
}

void TeleportEnemy::SetNormalTag() {
  GetObject().tag = "Enemy";
  isTeleporting = false;
}

platform::Routine TeleportEnemy::ReturnIdleAfterTeleport() {
  co_await platform::WaitSeconds(delayReturnIdleAfterfendTeleport);
  ChangeToIdle(delayBeforeNextRound);
  isTeleporting = false;
}

}  // namespace game
