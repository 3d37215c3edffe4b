// The player's fighter.
#include "fighters/PlayerControler.h"

namespace game {

platform::Ref<PlayerControler> PlayerControler::instance;

void PlayerControler::Describe(platform::ClassInfo<PlayerControler>& c) {
  c.Base<AbstractCharacterControler>();
  c.Field("skills", &PlayerControler::skills);
  c.Field("indexOfSkill", &PlayerControler::indexOfSkill);
  c.Field("delayTimeAfterSkill", &PlayerControler::delayTimeAfterSkill);
  c.Field("delayBeforeNextRound", &PlayerControler::delayBeforeNextRound);
  c.Field("xForce", &PlayerControler::xForce);
  c.Field("yForce", &PlayerControler::yForce);
  c.Field("isDie", &PlayerControler::isDie);
  c.Field("delayBeforeAtk", &PlayerControler::delayBeforeAtk);
  c.Field("isTestMode", &PlayerControler::isTestMode);
  c.Field("currentTestSkill", &PlayerControler::currentTestSkill);
  c.Field("isDefend", &PlayerControler::isDefend);
  c.Field("multiSkillTime", &PlayerControler::multiSkillTime);
  c.Field("finishMultiName", &PlayerControler::finishMultiName);
  c.Field("MAX_STUN_COOLDOWN", &PlayerControler::MAX_STUN_COOLDOWN);
  c.Field("stunCooldown", &PlayerControler::stunCooldown);
  c.Field("isStun", &PlayerControler::isStun);
  c.Field("nextRoundDelay", &PlayerControler::nextRoundDelay);
  c.Field("isUsingSkill", &PlayerControler::isUsingSkill);

  c.Operation("Attack", &PlayerControler::Attack);
  c.Operation("GetDirectlyDamaged", &PlayerControler::GetDirectlyDamaged);
  c.Operation("ChangeToIdle", &PlayerControler::ChangeToIdle);
  c.Operation("CastAtk", &PlayerControler::CastAtk);
  c.Operation("StartEnd", &PlayerControler::StartEnd);

  // The attack training starts "Attack" as a routine: it is the same delayed skill as Attack().
  c.Routine("Attack", &PlayerControler::AttackCor);
  c.Routine("AttackCor", &PlayerControler::AttackCor);
  c.Routine("Defend", &PlayerControler::Defend);
  c.Routine("ReturnIdleAfterUseSkill", &PlayerControler::ReturnIdleAfterUseSkill);
  c.Routine("AutoReturnAfterMultiSkill", &PlayerControler::AutoReturnAfterMultiSkill);
}

void PlayerControler::Attack() {}
platform::Routine PlayerControler::AttackCor() { co_return; }
platform::Routine PlayerControler::Defend() { co_return; }
void PlayerControler::GetDamage(float) {}
void PlayerControler::GetDirectlyDamaged(float) {}
void PlayerControler::Die() {}
void PlayerControler::ChangeToIdle(float) {}
platform::Routine PlayerControler::ChangeToIdleCor(float) { co_return; }
void PlayerControler::CastAtk(float) {}
platform::Routine PlayerControler::ReturnIdleAfterUseSkill() { co_return; }
platform::Routine PlayerControler::AutoReturnAfterMultiSkill() { co_return; }
void PlayerControler::StartEnd() {}
void PlayerControler::OnCreate() {}
void PlayerControler::OnFirstFrame() {}
void PlayerControler::OnFrame() {}
void PlayerControler::UseSkill() {}

}  // namespace game
