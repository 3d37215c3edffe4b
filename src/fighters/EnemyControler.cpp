// The enemy fighter.
#include "fighters/EnemyControler.h"

namespace game {

platform::Ref<EnemyControler> EnemyControler::instance;

void EnemyControler::Describe(platform::ClassInfo<EnemyControler>& c) {
  c.Base<AbstractCharacterControler>();
  c.Field("skills", &EnemyControler::skills);
  c.Field("indexOfSkill", &EnemyControler::indexOfSkill);
  c.Field("delayTimeAfterSkill", &EnemyControler::delayTimeAfterSkill);
  c.Field("xForce", &EnemyControler::xForce);
  c.Field("yForce", &EnemyControler::yForce);
  c.Field("numCoinDrop", &EnemyControler::numCoinDrop);
  c.Field("perCentDropCoin", &EnemyControler::perCentDropCoin);
  c.Field("canGetHit", &EnemyControler::canGetHit);
  c.Field("delayBeforeNextRound", &EnemyControler::delayBeforeNextRound);
  c.Field("specialSkillName", &EnemyControler::specialSkillName);
  c.Field("isDamaged", &EnemyControler::isDamaged);
  c.Field("MAX_COOLDOWN", &EnemyControler::MAX_COOLDOWN);
  c.Field("stunCooldown", &EnemyControler::stunCooldown);

  c.Operation("AttackBack", &EnemyControler::AttackBack);
  c.Operation("ChangeToIdle", &EnemyControler::ChangeToIdle);
  c.Operation("ChangeToIdleAfterSkill", &EnemyControler::ChangeToIdleAfterSkill);

  c.Routine("Attack", &EnemyControler::Attack);
  c.Routine("SpecialAttack", &EnemyControler::SpecialAttack);
  c.Routine("ReturnIdleAfterUseSkill", &EnemyControler::ReturnIdleAfterUseSkill);
  c.Routine("RemoveThread", &EnemyControler::RemoveThread);
}

platform::Routine EnemyControler::Attack() { co_return; }
platform::Routine EnemyControler::SpecialAttack() { co_return; }
void EnemyControler::AttackBack() {}
void EnemyControler::GetDamage(float) {}
void EnemyControler::Die() {}
void EnemyControler::ChangeToIdle(float) {}
platform::Routine EnemyControler::ChangeToIdleCor(float) { co_return; }
platform::Routine EnemyControler::ReturnIdleAfterUseSkill() { co_return; }
void EnemyControler::ChangeToIdleAfterSkill() {}
void EnemyControler::OnCreate() {}
void EnemyControler::OnFirstFrame() {}
void EnemyControler::OnFrame() {}
void EnemyControler::UseSkill() {}
void EnemyControler::DropCoin() {}
platform::Routine EnemyControler::RemoveThread() { co_return; }

}  // namespace game
