// The player's fighter: skill rotation on hits, close-combat ray, stun, defence and death.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fighters/AbstractCharacterControler.h"
#include "fighters/SkillReach.h"
#include "platform/core/Routine.h"

namespace game {

class PlayerControler : public AbstractCharacterControler {
 public:
  static void Describe(platform::ClassInfo<PlayerControler>& c);

  std::vector<std::string> skills;

 protected:
  int32_t numSkill = 0;

 public:
  int32_t indexOfSkill = 0;
  float delayTimeAfterSkill = 0;
  float delayBeforeNextRound = 1.5f;
  float xForce = 0;
  float yForce = 0;
  bool isDie = false;

 private:
  float maxHealth = 0;

 public:
  static platform::Ref<PlayerControler> instance;
  float delayBeforeAtk = 1;
  bool isTestMode = false;
  int32_t currentTestSkill = 0;
  bool isDefend = false;
  float multiSkillTime = 0;
  std::string finishMultiName;
  float MAX_STUN_COOLDOWN = 0;
  float stunCooldown = 0;
  bool isStun = false;
  float nextRoundDelay = 0;
  bool isUsingSkill = false;

  // Called by the timing bar on a hit; starts AttackCor.
  void Attack();
  platform::Routine AttackCor();
  platform::Routine Defend();
  void GetDamage(float damage) override;
  bool StrikeUnderWay() const override { return reach.Armed(); }
  void GetDirectlyDamaged(float damage);
  void Die() override;
  virtual void ChangeToIdle(float nextRoundDelay);
  platform::Routine ChangeToIdleCor(float nextRoundDelay);

  // Reached from events in the fighter's animation states.
  void CastAtk(float damage);
  platform::Routine ReturnIdleAfterUseSkill();
  platform::Routine AutoReturnAfterMultiSkill();
  void StartEnd();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  void UseSkill();

 private:
  void PlayNextSkillForTest();

  // The enemy that the skill a hit on the bar started is aimed at.
  SkillReach reach;
};

}  // namespace game
