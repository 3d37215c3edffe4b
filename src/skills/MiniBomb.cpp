// The small bomb: flight, hover, homing and its burst on the enemy.
#include "skills/MiniBomb.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "fighters/EnemyControler.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "skills/SkillHit.h"

namespace game {

// Takes a bomb through flight, hover, homing and burst. OnFirstFrame picks a random tilt and
// flight time, fixes the target point and starts Fly, whose waits set hasStop and later isMoving;
// OnFrame reads these flags to run FlyOut or Home. The bomb explodes on touching an "Enemy"
// object, or through Burst once it has lingered, and exploded_ lets only one of the two happen.
void MiniBomb::Describe(platform::ClassInfo<MiniBomb>& c) {
  c.Base<SkillObject>();
  c.Field("moveSpeed", &MiniBomb::moveSpeed);
  c.Field("hasStop", &MiniBomb::hasStop);
  c.Field("timeMove", &MiniBomb::timeMove);
  c.Field("timeExplosion", &MiniBomb::timeExplosion);
  c.Field("hasExplosion", &MiniBomb::hasExplosion);
  c.Field("isMoving", &MiniBomb::isMoving);
  c.Field("deltaYPosition", &MiniBomb::deltaYPosition);
  c.Field("hasTarget", &MiniBomb::hasTarget);
  c.Field("timescale", &MiniBomb::timescale);
}

void MiniBomb::OnFirstFrame() {
  platform::Transform& t = GetTransform();
  float y = t.FacingRight() ? 0.0f : 180.0f;
  timeMove = platform::Random::Range(0.05f, 0.25f);
  float z = static_cast<float>(platform::Random::Range(-15, 40));
  t.SetEulerAngles({t.EulerAngles().x, y, z});
  StartRoutine(Fly());
  aim_ = EnemyControler::instance;
  platform::Vec3 p = t.Position();
  // Without an enemy the target stays the bomb's own starting point. With one it is the enemy's
  // position at this moment, and later moves are not followed.
  targetPoint = {p.x, p.y};
  if (EnemyControler* enemy = aim_.Get()) {
    platform::Vec3 e = enemy->GetTransform().Position();
    targetPoint = {e.x, e.y + deltaYPosition};
  }
}

platform::Routine MiniBomb::Fly() {
  // The wait shrinks by the factor that speeds FlyOut up, so the flight covers about moveSpeed *
  // timeMove: with 10 and 0.2, some 2 units at any positive timescale.
  co_await platform::WaitSeconds(timeMove * timescale);
  hasStop = true;
  if (auto* player = GetComponent<platform::AnimationPlayer>()) player->Play("Idle");
  co_await platform::WaitSeconds(timeExplosion * timescale);
  isMoving = true;
}

void MiniBomb::OnFrame() {
  float dt = platform::Time::Delta();
  if (!hasStop) FlyOut(dt);
  if (isMoving) Home(dt);
  if (exploded_ || !(dt > 0)) return;
  // A bomb left with nobody to hit must not hang in the air for the next enemy to walk into.
  platform::Vec3 p = GetTransform().Position();
  // Exact equality can hold because Home's last step writes targetPoint itself.
  bool arrived = isMoving && p.x == targetPoint.x && p.y == targetPoint.y;
  // The && adds time only on frames when the bomb has arrived or lost its target. The sum is not
  // reset in between.
  if ((arrived || TargetGone()) && (lingered_ += platform::Time::RealDelta()) >= LINGER) Burst();
}

void MiniBomb::FlyOut(float dt) {
  if (!(timescale > 0)) return;
  platform::Transform& t = GetTransform();
  platform::Vec3 forward = t.Rotation().Rotate({1, 0, 0});
  t.SetPosition(t.Position() + forward * (moveSpeed * dt / timescale));
}

void MiniBomb::Home(float dt) {
  float scale = platform::Time::Scale();
  if (!(scale > 0)) return;
  platform::Transform& t = GetTransform();
  platform::Vec3 p = t.Position();
  float dx = targetPoint.x - p.x, dy = targetPoint.y - p.y;
  float distance = std::sqrt(dx * dx + dy * dy);
  if (!(distance > 0)) return;
  // Dividing by the world's current scale turns dt back into real time: at scale 0.1, dt 0.002 and
  // moveSpeed 5 the step is 0.1.
  float step = moveSpeed * dt / scale;
  if (step >= distance) {
    t.SetPosition({targetPoint.x, targetPoint.y, 0});
    return;
  }
  t.SetPosition({p.x + dx / distance * step, p.y + dy / distance * step, 0});
}

bool MiniBomb::TargetGone() const {
  EnemyControler* enemy = aim_.Get();
  // An aim that is no longer the current instance counts as gone even while it has health.
  return !enemy || enemy != EnemyControler::instance.Get() || !(enemy->health > 0);
}

void MiniBomb::OnTriggerEnter(platform::Collider2D& other) {
  if (exploded_ || other.Object().tag != "Enemy") return;
  exploded_ = true;  // one bomb, one hit: its burst may still touch the enemy as it plays
  if (auto* player = GetComponent<platform::AnimationPlayer>()) player->Play("Explosion");
  SkillHit::Damage(other.Object(), damage);
  SkillHit::Sound(&SoundManager::MakeMiniExplosionSound);
}

void MiniBomb::Burst() {
  // Set before the animation plays, so a contact during it deals no damage.
  exploded_ = true;
  if (auto* player = GetComponent<platform::AnimationPlayer>()) {
    player->Play("Explosion");
    return;
  }
  Remove();
}

}  // namespace game
