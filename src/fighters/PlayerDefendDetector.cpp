// The fighter's own defence against enemy projectiles.
#include "fighters/PlayerDefendDetector.h"

#include "fighters/MoveQueries.h"
#include "fighters/PlayerControler.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"

namespace game {

void PlayerDefendDetector::Describe(platform::ClassInfo<PlayerDefendDetector>& c) {
  c.Field("defendSkillName", &PlayerDefendDetector::defendSkillName);
  c.Field("teleportDefendDelayTime", &PlayerDefendDetector::teleportDefendDelayTime);
  c.Field("rayLength", &PlayerDefendDetector::rayLength);
  c.Field("rayOrigion", &PlayerDefendDetector::rayOrigion);
  c.Field("hasTouch", &PlayerDefendDetector::hasTouch);
  c.Field("percentUseSpecial", &PlayerDefendDetector::percentUseSpecial);
  c.Field("delayBetweenCastTime", &PlayerDefendDetector::delayBetweenCastTime);
  c.Operation("ChangeTag", &PlayerDefendDetector::ChangeTag);
  c.Routine("ReturnIdleAfterTeleport", &PlayerDefendDetector::ReturnIdleAfterTeleport);
  c.Routine("EnableHasTouch", &PlayerDefendDetector::EnableHasTouch);
}

bool PlayerDefendDetector::IsEnemyProjectile(const platform::SceneObject& o) {
  if (o.tag == "SkillEnemy") return true;
  if (o.tag != "Skill") return false;
  return MoveQueries::SkillSide(o) == MoveQueries::Side::Enemy;
}

void PlayerDefendDetector::OnFrame() {
  platform::SceneObject* origin = rayOrigion.Get();
  if (!origin) return;
  platform::Vec3 p = origin->transform.Position();
  hits = platform::Physics::RaycastAll({p.x, p.y}, {1, 0}, rayLength);
  for (const platform::RaycastHit2D& hit : hits) {
    if (!hit.collider || !IsEnemyProjectile(hit.collider->Object())) continue;
    if (hasTouch) continue;
    if (platform::Random::Value() < percentUseSpecial) Defend();
    hasTouch = true;
    StartRoutine("EnableHasTouch");
  }
}

// A dodged projectile meets nobody, so the enemy's skill, once every projectile of it has landed
// or flown off, lets the round go on (SkillReach); the dodge hands nothing back itself, since a
// skill of several projectiles may still hit after it, and its stun then opens the round. The
// dodge plays only while the fighter would lose the turn to this projectile: a fallen, defending,
// stunned or striking fighter is in a move of its own.
void PlayerDefendDetector::Defend() {
  auto* fighter = GetComponent<PlayerControler>();
  if (fighter && (fighter->isDie || fighter->isDefend || fighter->isStun || fighter->isUsingSkill)) return;
  auto* player = GetComponent<platform::AnimationPlayer>();
  if (!player) {
    platform::Log::Warning("PlayerDefendDetector on " + GetObject().Path() + " has no AnimationPlayer");
    return;
  }
  player->Play(defendSkillName);
  platform::Log::Info(GetObject().Path() + " dodges an enemy projectile with " + defendSkillName);
}

void PlayerDefendDetector::ChangeTag() { GetObject().tag = "Teleporting"; }

platform::Routine PlayerDefendDetector::ReturnIdleAfterTeleport() {
  co_await platform::WaitSeconds(teleportDefendDelayTime);
  if (auto* player = GetComponent<platform::AnimationPlayer>()) player->Play("Idle");
  GetObject().tag = "Player";
}

platform::Routine PlayerDefendDetector::EnableHasTouch() {
  co_await platform::WaitSeconds(delayBetweenCastTime);
  hasTouch = false;
}

}  // namespace game
