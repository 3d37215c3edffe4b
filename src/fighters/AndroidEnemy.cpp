// The blocking enemy.
#include "fighters/AndroidEnemy.h"

namespace game {

void AndroidEnemy::Describe(platform::ClassInfo<AndroidEnemy>& c) {
  c.Base<EnemyControler>();
  c.Field("percentUseSpecial", &AndroidEnemy::percentUseSpecial);
  c.Field("rayOrigion", &AndroidEnemy::rayOrigion);
  c.Field("rayLength", &AndroidEnemy::rayLength);
  c.Field("canDefend", &AndroidEnemy::canDefend);
  c.Field("percentCounter", &AndroidEnemy::percentCounter);
  c.Field("delayReturnIdleAfterDefend", &AndroidEnemy::delayReturnIdleAfterDefend);

  c.Operation("Defend", &AndroidEnemy::Defend);
  c.Routine("ReturnIdleAfterDefend", &AndroidEnemy::ReturnIdleAfterDefend);
}

void AndroidEnemy::Defend() {}
void AndroidEnemy::ChangeToIdle(float) {}
void AndroidEnemy::GetDamage(float) {}
platform::Routine AndroidEnemy::ReturnIdleAfterDefend() { co_return; }
void AndroidEnemy::OnFrame() {}

}  // namespace game
