// The half-damage enemy.
#include "fighters/DefendEnemy.h"

namespace game {

void DefendEnemy::Describe(platform::ClassInfo<DefendEnemy>& c) {
  c.Base<EnemyControler>();
  c.Field("percentUseSpecial", &DefendEnemy::percentUseSpecial);
  c.Field("specialSkillDamage", &DefendEnemy::specialSkillDamage);
  c.Field("percentCounter", &DefendEnemy::percentCounter);
  c.Field("delayReturnIdleAfterDefend", &DefendEnemy::delayReturnIdleAfterDefend);
  c.Field("isFirstTimeGetDamage", &DefendEnemy::isFirstTimeGetDamage);
  c.Field("isDefend", &DefendEnemy::isDefend);

  c.Operation("UseDefendAbility", &DefendEnemy::UseDefendAbility);
  c.Operation("DirectlyAttackPlayer", &DefendEnemy::DirectlyAttackPlayer);
  c.Routine("ReturnIdleAfterDefend", &DefendEnemy::ReturnIdleAfterDefend);
}

void DefendEnemy::GetDamage(float) {}
void DefendEnemy::ChangeToIdle(float) {}
void DefendEnemy::UseDefendAbility(float) {}
void DefendEnemy::DirectlyAttackPlayer() {}
platform::Routine DefendEnemy::ReturnIdleAfterDefend() { co_return; }

}  // namespace game
