// The enemy fighter.
#include "fighters/EnemyControler.h"

#include "audio/SoundManager.h"
#include "common/FightMode.h"
#include "common/MatchStats.h"
#include "fighters/EnemyHealthBar.h"
#include "fighters/FighterLinks.h"
#include "fighters/HitImpact.h"
#include "fighters/PlayerControler.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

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

platform::Routine EnemyControler::Attack() {
  co_await platform::WaitSeconds(1);
  UseSkill();
  reach.Arm(PlayerControler::instance.Get());
}

platform::Routine EnemyControler::SpecialAttack() {
  co_await platform::WaitSeconds(1);
  PlayState(specialSkillName);
  // After a full row the player's defence opens the next round, whatever the special does.
  PlayerControler* player = PlayerControler::instance.Get();
  reach.Arm(player && !player->isDefend ? player : nullptr);
  // The special skill takes the ordinary rotation's turn as well.
  if (numSkill > 0) indexOfSkill = (indexOfSkill + 1) % numSkill;
}

void EnemyControler::AttackBack() {
  canGetHit = true;
  PlayState("Counter");
}

void EnemyControler::GetDamage(float damage) {
  ++hitsMet;
  if (!canGetHit || health < 0) return;
  health -= damage;
  HitImpact::Land(*this, damage, !(health > 0));
  if (EnemyHealthBar* bar = EnemyHealthBar::instance.Get()) bar->SetValue(Fraction(health, maxHealth));
  if (!(health > 0)) {
    Die();
    return;
  }
  PlayState("Damaged");
  isDamaged = true;
  stunCooldown = MAX_COOLDOWN;
}

void EnemyControler::Die() {
  if (hasDie) return;
  hasDie = true;
  canGetHit = false;
  ++hitsMet;
  // A pending attack, return to rest or defence would act for a fallen enemy and open a second round.
  StopAllRoutines();
  MatchStats::EnemyDefeated();
  // The player's skill is still running: its end starts the next round instead of us.
  if (PlayerControler* player = PlayerControler::instance.Get(); player && player->isUsingSkill)
    FighterLinks::Current().SetMode(MODE_TEMP);
  DropCoin();
  PlayState("Die");
  Push(xForce, yForce);
  StartRoutine("RemoveThread");
}

void EnemyControler::ChangeToIdle(float nextRoundDelay) { StartRoutine(ChangeToIdleCor(nextRoundDelay)); }

platform::Routine EnemyControler::ChangeToIdleCor(float nextRoundDelay) {
  // At once, so the stun countdown asks for the return only once.
  PlayState("Idle");
  isDamaged = false;
  co_await platform::WaitSeconds(nextRoundDelay);
  FighterLinks::Current().NextRound();
}

platform::Routine EnemyControler::ReturnIdleAfterUseSkill() {
  co_await platform::WaitSeconds(delayTimeAfterSkill);
  ChangeToIdleAfterSkill();
  // The round waits for the player's stun; a skill that reached nobody lets it go on as if that
  // stun had ended, once the skill's projectiles have landed or flown off.
  for (float waited = 0; reach.Armed() && SkillReach::InFlight(GetObject()) && waited < SkillReach::MAX_FLIGHT;
       waited += platform::Time::Delta())
    co_await platform::NextFrame();
  auto* missed = dynamic_cast<PlayerControler*>(reach.MissedTarget());
  reach.Disarm();
  if (!missed || missed->isDie) co_return;
  platform::Log::Info("the skill of " + GetObject().Path() + " reached nobody; the round goes on");
  missed->ChangeToIdle(missed->nextRoundDelay);
}

void EnemyControler::ChangeToIdleAfterSkill() {
  PlayState("Idle");
  isDamaged = false;
}

void EnemyControler::OnCreate() {
  AbstractCharacterControler::OnCreate();
  instance = this;
  maxHealth = health;
  numSkill = static_cast<int32_t>(skills.size());
}

void EnemyControler::OnFirstFrame() {
  if (EnemyHealthBar* bar = EnemyHealthBar::instance.Get()) bar->SetValue(1);
}

void EnemyControler::OnFrame() {
  if (platform::Input::DevKeyDown(platform::Key::D)) {
    reach.Disarm();  // a skill of the test key answers no exchange
    UseSkill();
  }
  if (!isDamaged) return;
  stunCooldown -= platform::Time::Delta();
  if (stunCooldown < 0 && health > 0 && !SkillReach::MoreComing(PlayerControler::instance.Get(), -stunCooldown))
    ChangeToIdle(delayBeforeNextRound);
}

void EnemyControler::UseSkill() {
  if (numSkill <= 0) {
    platform::Log::Error("EnemyControler on " + GetObject().Path() + " has no skills to play");
    return;
  }
  // A template index outside the list starts the rotation where it wraps to.
  indexOfSkill = ((indexOfSkill % numSkill) + numSkill) % numSkill;
  PlayState(skills[static_cast<size_t>(indexOfSkill)]);
  indexOfSkill = (indexOfSkill + 1) % numSkill;
}

void EnemyControler::DropCoin() {
  if (!(platform::Random::Value() < perCentDropCoin)) return;
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeCoinSound();
  FighterLinks::Current().GenCoin(GetTransform().Position());
  FighterLinks::Current().IncreaseCoin(numCoinDrop);
}

platform::Routine EnemyControler::RemoveThread() {
  co_await platform::WaitSeconds(1);
  // The new enemy takes over `instance` inside this call.
  FighterLinks::Current().GenEnemy();
  FighterLinks::Current().NextRound();
  Remove();
}

}  // namespace game
