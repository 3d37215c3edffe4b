// The half-damage enemy.
#include "fighters/DefendEnemy.h"

#include "audio/SoundManager.h"
#include "common/FightMode.h"
#include "common/TypeText.h"
#include "fighters/EnemyHealthBar.h"
#include "fighters/FighterLinks.h"
#include "fighters/PlayerControler.h"
#include "platform/core/Random.h"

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

namespace {
constexpr int32_t EXPLOSION_ON_PLAYER = 2;
}  // namespace

// The first hit of an exchange makes the draw and isDefend keeps the answer, so later hits are all
// halved or all taken in full until a return to idle clears it.
void DefendEnemy::GetDamage(float damage) {
  // Also while canGetHit is false: a defending enemy takes its half regardless.
  if (health < 0) return;
  if (isFirstTimeGetDamage) {
    isFirstTimeGetDamage = false;
    isDefend = platform::Random::Value() < percentUseSpecial;
  }
  if (isDefend) {
    UseDefendAbility(damage);
  } else {
    EnemyControler::GetDamage(damage);
  }
}

// The draw is rearmed before nextRoundDelay has passed, so a hit that lands during that wait
// already decides afresh.
void DefendEnemy::ChangeToIdle(float nextRoundDelay) {
  StartRoutine(ChangeToIdleCor(nextRoundDelay));
  isFirstTimeGetDamage = true;
  isDefend = false;
}

// Stands in for EnemyControler::GetDamage, so it does its own counting, health bar and death
// check. It leaves out HitImpact::Land and the stun: a defended hit shows no damage number and
// sets no isDamaged.
void DefendEnemy::UseDefendAbility(float damage) {
  ++hitsMet;
  // A hit of 30 takes 15; with 10 health left that gives -5, and the enemy falls.
  health -= damage * 0.5f;
  if (EnemyHealthBar* bar = EnemyHealthBar::instance.Get()) bar->SetValue(Fraction(health, maxHealth));
  if (!(health > 0)) {
    Die();
    // Die has just started RemoveThread, which brings the next enemy. Going on to StopAllRoutines
    // below would cancel it and the match would get no new enemy.
    return;
  }
  FighterLinks& links = FighterLinks::Current();
  // Drawn every time, but never over MODE_TEMP: then the player's end of skill owns the next round.
  bool counter = platform::Random::Value() < percentCounter;
  if (counter && links.Mode() != MODE_TEMP) links.SetMode(MODE_DEF);
  links.ShowInfoText(TypeText::TYPE_HALVED);
  PlayState("Defend");
  // Each defended hit restarts the return, so it comes after the last one.
  StopAllRoutines();
  StartRoutine("ReturnIdleAfterDefend");
}

// Hits the player directly, with no projectile in between. The explosion and its sound follow even
// when there is no player to hurt.
void DefendEnemy::DirectlyAttackPlayer() {
  if (PlayerControler* player = PlayerControler::instance.Get()) player->GetDamage(specialSkillDamage);
  FighterLinks::Current().GenExplosionEffect(EXPLOSION_ON_PLAYER, true);
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->ExplosionSound();
}

// With both delays at their default of 1.5 seconds, the next round opens 3 seconds after the last
// defended hit.
platform::Routine DefendEnemy::ReturnIdleAfterDefend() {
  co_await platform::WaitSeconds(delayReturnIdleAfterDefend);
  ChangeToIdle(delayBeforeNextRound);
  isDefend = false;
  isFirstTimeGetDamage = true;
}

}  // namespace game
