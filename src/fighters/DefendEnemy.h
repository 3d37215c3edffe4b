// An enemy that may decide at the first hit of an exchange to take only half of every hit.
#pragma once

#include "fighters/EnemyControler.h"

namespace game {

class DefendEnemy : public EnemyControler {
 public:
  static void Describe(platform::ClassInfo<DefendEnemy>& c);

  float percentUseSpecial = 0;
  float specialSkillDamage = 0;
  float percentCounter = 0;
  float delayReturnIdleAfterDefend = 1.5f;
  bool isFirstTimeGetDamage = true;
  bool isDefend = false;

  void GetDamage(float damage) override;
  void ChangeToIdle(float nextRoundDelay) override;
  void UseDefendAbility(float damage);
  // Reached from the special skill's animation at the moment of impact.
  void DirectlyAttackPlayer();
  platform::Routine ReturnIdleAfterDefend();
};

}  // namespace game
