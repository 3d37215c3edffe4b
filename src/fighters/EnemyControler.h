// The enemy fighter and base of the enemy variants: skill rotation on misses, counter pose,
// stun, coin drop, death and the hand-over to the next enemy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fighters/AbstractCharacterControler.h"
#include "fighters/SkillReach.h"
#include "platform/core/Routine.h"

namespace game {

class EnemyControler : public AbstractCharacterControler {
 public:
  static void Describe(platform::ClassInfo<EnemyControler>& c);

  std::vector<std::string> skills;

 protected:
  int32_t numSkill = 0;

 public:
  int32_t indexOfSkill = 0;
  float delayTimeAfterSkill = 0;
  float xForce = 0;
  float yForce = 0;
  // The newest enemy: a spawned enemy replaces the old one here inside the spawn.
  static platform::Ref<EnemyControler> instance;

 protected:
  float maxHealth = 0;

 public:
  int32_t numCoinDrop = 0;
  float perCentDropCoin = 0;
  bool canGetHit = true;
  float delayBeforeNextRound = 1.5f;
  std::string specialSkillName;
  bool isDamaged = false;
  float MAX_COOLDOWN = 0.8f;
  float stunCooldown = 0;

 private:
  bool hasDie = false;

 public:
  platform::Routine Attack();
  platform::Routine SpecialAttack();
  void AttackBack();
  void GetDamage(float damage) override;
  bool StrikeUnderWay() const override { return reach.Armed(); }
  void Die() override;
  // The variants replace this; the stun countdown calls it through the virtual.
  virtual void ChangeToIdle(float nextRoundDelay);
  platform::Routine ChangeToIdleCor(float nextRoundDelay);

  // Reached from events in the enemy's animation states.
  platform::Routine ReturnIdleAfterUseSkill();
  void ChangeToIdleAfterSkill();

  void OnCreate() override;
  void OnFirstFrame() override;
  // AndroidEnemy runs this first and then its own ray check.
  void OnFrame() override;

 protected:
  void UseSkill();
  void DropCoin();

 private:
  platform::Routine RemoveThread();

  // The player's fighter that a missed tap or a defend row's end aimed this skill at.
  SkillReach reach;
};

}  // namespace game
