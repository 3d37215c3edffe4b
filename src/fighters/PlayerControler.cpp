// The player's fighter.
#include "fighters/PlayerControler.h"

#include "common/FightMode.h"
#include "fighters/EnemyControler.h"
#include "fighters/FighterLinks.h"
#include "fighters/HitImpact.h"
#include "fighters/PlayerHealthBar.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"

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

namespace {
// The close-combat reach, always toward world right: the player stands on the left.
constexpr float CLOSE_COMBAT_REACH = 2;
constexpr int32_t EXPLOSION_CLOSE_COMBAT = 5;
}  // namespace

void PlayerControler::Attack() { StartRoutine("AttackCor"); }

platform::Routine PlayerControler::AttackCor() {
  co_await platform::WaitSeconds(delayBeforeAtk);
  reach.Arm(EnemyControler::instance.Get());
  UseSkill();
}

platform::Routine PlayerControler::Defend() {
  isDefend = true;
  ++hitsMet;
  co_await platform::WaitSeconds(1);
  PlayState("Defend");
  co_await platform::WaitSeconds(2);
  ChangeToIdle(delayBeforeNextRound);
}

void PlayerControler::GetDamage(float damage) {
  ++hitsMet;
  if (isDefend) return;
  health -= damage;
  HitImpact::Land(*this, damage, !(health > 0));
  if (PlayerHealthBar* bar = PlayerHealthBar::instance.Get()) bar->SetValue(Fraction(health, maxHealth));
  if (!(health > 0)) {
    Die();
    return;
  }
  PlayState("Damaged");
  isStun = true;
  stunCooldown = MAX_STUN_COOLDOWN;
}

void PlayerControler::GetDirectlyDamaged(float damage) { GetDamage(damage); }

void PlayerControler::Die() {
  if (isDie) return;
  isDie = true;
  ++hitsMet;
  // A pending return to rest, skill or defence would open a round for a fallen fighter.
  StopAllRoutines();
  PlayState("Die");
  Push(xForce, yForce);
  FighterLinks::Current().StartGameOver();
}

void PlayerControler::ChangeToIdle(float nextRoundDelay) { StartRoutine(ChangeToIdleCor(nextRoundDelay)); }

platform::Routine PlayerControler::ChangeToIdleCor(float nextRoundDelay) {
  // At once, so the stun countdown asks for the return only once.
  PlayState("Idle");
  isStun = false;
  isDefend = false;
  co_await platform::WaitSeconds(nextRoundDelay);
  FighterLinks::Current().SetMode(MODE_ATK);
  FighterLinks::Current().NextRound();
}

void PlayerControler::CastAtk(float damage) {
  auto* box = GetComponent<platform::BoxCollider2D>();
  if (!box) {
    platform::Log::Warning("PlayerControler on " + GetObject().Path() + " has no BoxCollider2D to strike from");
    return;
  }
  platform::Vec2 origin = box->Bounds().center;
  std::vector<platform::Ref<platform::Collider2D>> found;
  for (const auto& hit : platform::Physics::RaycastAll(origin, {1, 0}, CLOSE_COMBAT_REACH))
    found.emplace_back(hit.collider);
  // Each receiver may react at once (die, teleport), so the list is taken before anyone is hit.
  for (auto& ref : found) {
    platform::Collider2D* collider = ref.Get();
    if (!collider || collider->Object().tag != "Enemy") continue;
    collider->Object().SendMessage("GetDamage", damage);
    FighterLinks::Current().GenExplosionEffect(EXPLOSION_CLOSE_COMBAT, false);
  }
}

platform::Routine PlayerControler::ReturnIdleAfterUseSkill() {
  co_await platform::WaitSeconds(delayTimeAfterSkill);
  PlayState("Idle");
  isUsingSkill = false;
  // The enemy died during this skill and left the next round to us.
  if (FighterLinks::Current().Mode() == MODE_TEMP) {
    reach.Disarm();
    co_await platform::WaitSeconds(delayBeforeNextRound);
    FighterLinks::Current().SetMode(MODE_ATK);
    FighterLinks::Current().NextRound();
    co_return;
  }
  // The round waits for the enemy's stun; a skill that reached nobody lets it go on as if that
  // stun had ended, once the skill's projectiles have landed or flown off.
  for (float waited = 0; reach.Armed() && SkillReach::InFlight(GetObject()) && waited < SkillReach::MAX_FLIGHT;
       waited += platform::Time::Delta())
    co_await platform::NextFrame();
  auto* missed = dynamic_cast<EnemyControler*>(reach.MissedTarget());
  reach.Disarm();
  if (!missed) co_return;
  platform::Log::Info("the skill of " + GetObject().Path() + " reached nobody; the round goes on");
  missed->ChangeToIdle(missed->delayBeforeNextRound);
}

platform::Routine PlayerControler::AutoReturnAfterMultiSkill() {
  co_await platform::WaitSeconds(multiSkillTime);
  PlayState(finishMultiName);
}

void PlayerControler::StartEnd() { PlayState("Idle"); }

void PlayerControler::OnCreate() {
  AbstractCharacterControler::OnCreate();
  instance = this;
}

void PlayerControler::OnFirstFrame() {
  maxHealth = health;
  numSkill = static_cast<int32_t>(skills.size());
  if (PlayerHealthBar* bar = PlayerHealthBar::instance.Get()) bar->SetValue(1);
}

void PlayerControler::OnFrame() {
  if (platform::Input::DevKeyDown(platform::Key::Space)) PlayNextSkillForTest();
  if (!isStun || isDie) return;
  stunCooldown -= platform::Time::Delta();
  if (stunCooldown < 0 && !SkillReach::MoreComing(EnemyControler::instance.Get(), -stunCooldown))
    ChangeToIdle(nextRoundDelay);
}

// Test mode replays one skill without moving the rotation.
void PlayerControler::PlayNextSkillForTest() {
  reach.Disarm();  // a skill of the test key answers no exchange
  if (!isTestMode) {
    UseSkill();
  } else if (currentTestSkill >= 0 && currentTestSkill < static_cast<int32_t>(skills.size())) {
    PlayState(skills[static_cast<size_t>(currentTestSkill)]);
  } else {
    platform::Log::Warning("PlayerControler on " + GetObject().Path() + ": currentTestSkill " +
                           std::to_string(currentTestSkill) + " is not in its skills");
  }
}

void PlayerControler::UseSkill() {
  if (numSkill <= 0) {
    platform::Log::Error("PlayerControler on " + GetObject().Path() + " has no skills to play");
    return;
  }
  // A template index outside the list starts the rotation where it wraps to.
  indexOfSkill = ((indexOfSkill % numSkill) + numSkill) % numSkill;
  PlayState(skills[static_cast<size_t>(indexOfSkill)]);
  indexOfSkill = (indexOfSkill + 1) % numSkill;
  isUsingSkill = true;
}

}  // namespace game
