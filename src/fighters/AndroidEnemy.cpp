// The blocking enemy.
#include "fighters/AndroidEnemy.h"

#include "audio/SoundManager.h"
#include "common/FightMode.h"
#include "common/TypeText.h"
#include "fighters/FighterLinks.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"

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

// Runs when OnFrame finds a skill object on the ray. percentUseSpecial is compared with the draw
// as it stands, so 0.3 lets a draw of 0.2 block and a draw of 0.5 pass.
void AndroidEnemy::Defend() {
  if (health < 0) return;
  // Drawn anew every frame the skill object stays on the ray.
  if (!(platform::Random::Value() < percentUseSpecial)) return;
  canDefend = false;
  // While this is false, EnemyControler::GetDamage still counts a hit but returns before it
  // touches health.
  canGetHit = false;
  // The block itself counts as a hit met, so the skill that set it off is not taken for one that
  // reached nobody.
  ++hitsMet;
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeMassCharge();
  PlayState("Defend");
  if (platform::Random::Value() < percentCounter) FighterLinks::Current().SetMode(MODE_DEF);
  FighterLinks::Current().ShowInfoText(TypeText::TYPE_DEFEND);
  // Drops a pending attack or round: the block's own return starts the next round.
  StopAllRoutines();
  // Has to follow StopAllRoutines, which would otherwise drop this routine too and leave the enemy
  // in its block.
  StartRoutine("ReturnIdleAfterDefend");
}

// Both flags come back at once; only the next round waits for nextRoundDelay, inside
// ChangeToIdleCor. The base's stun countdown also arrives here through the virtual call.
void AndroidEnemy::ChangeToIdle(float nextRoundDelay) {
  StartRoutine(ChangeToIdleCor(nextRoundDelay));
  canDefend = true;
  canGetHit = true;
}

void AndroidEnemy::GetDamage(float damage) { EnemyControler::GetDamage(damage); }

// The two delays add up: with 1 second here and a delayBeforeNextRound of 1.5, the enemy can be
// hit again after 1 second and NextRound comes after 2.5.
platform::Routine AndroidEnemy::ReturnIdleAfterDefend() {
  co_await platform::WaitSeconds(delayReturnIdleAfterDefend);
  ChangeToIdle(delayBeforeNextRound);
  canDefend = true;
  canGetHit = true;
}

void AndroidEnemy::OnFrame() {
  EnemyControler::OnFrame();
  // The base's frame has already run; a fallen enemy only skips the ray check.
  if (!(health > 0)) return;
  platform::SceneObject* origin = rayOrigion.Get();
  if (!origin) {
    // Logged once per enemy, not on each frame.
    if (!warnedNoRayOrigin)
      platform::Log::Warning("AndroidEnemy on " + GetObject().Path() + " has no rayOrigion: it cannot block");
    warnedNoRayOrigin = true;
    return;
  }
  platform::Vec3 from = origin->transform.Position();
  hits.clear();
  // The ray runs towards negative x, so it sees only what lies to the left of rayOrigion.
  for (const auto& hit : platform::Physics::RaycastAll({from.x, from.y}, {-1, 0}, rayLength))
    hits.emplace_back(hit.collider);
  if (!canDefend || hits.empty()) return;
  // Either side's "Skill" objects set it off.
  for (auto& ref : hits) {
    platform::Collider2D* collider = ref.Get();
    if (!collider || collider->Object().tag != "Skill") continue;
    platform::Log::Info("defend");
    Defend();
  }
}

}  // namespace game
