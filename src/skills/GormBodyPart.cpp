// The clinging body part.
#include "skills/GormBodyPart.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "fighters/EnemyControler.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "skills/SkillHit.h"

namespace game {

namespace {

// Where the part clings on `enemy`: above its feet by `deltaY`.
platform::Vec2 ClingPoint(EnemyControler& enemy, float deltaY) {
  platform::Vec3 p = enemy.GetTransform().Position();
  return {p.x, p.y + deltaY};
}

}  // namespace

void GormBodyPart::Describe(platform::ClassInfo<GormBodyPart>& c) {
  c.Base<MyGameObject>();
  c.Field("hasTarget", &GormBodyPart::hasTarget);
  c.Field("damage", &GormBodyPart::damage);
  c.Field("timeBeforeExplosion", &GormBodyPart::timeBeforeExplosion);
  c.Field("typeExplosion", &GormBodyPart::typeExplosion);
  c.Field("speed", &GormBodyPart::speed);
  c.Field("deltaYPosition", &GormBodyPart::deltaYPosition);
  c.Field("targetPoint", &GormBodyPart::targetPoint);

  c.Operation("MakelightingChargeSound", &GormBodyPart::MakelightingChargeSound);
}

void GormBodyPart::MakelightingChargeSound() { SkillHit::Sound(&SoundManager::MakeLigntingCharge); }

void GormBodyPart::OnFirstFrame() {
  EnemyControler* enemy = EnemyControler::instance.Get();
  if (!enemy) {
    // Nobody to fly to: the part would hang in the air and hold the round for nothing.
    platform::Log::Warning("GormBodyPart " + GetObject().Path() + ": no enemy to fly to");
    Remove();
    return;
  }
  targetPoint = ClingPoint(*enemy, deltaYPosition);
}

void GormBodyPart::OnFrame() {
  if (hasTarget || GetObject().IsDestroyed()) return;
  platform::Transform& t = GetTransform();
  platform::Vec3 p = t.Position();
  float dx = targetPoint.x - p.x, dy = targetPoint.y - p.y;
  float distance = std::sqrt(dx * dx + dy * dy);
  if (distance > 0) {
    float step = speed * platform::Time::Delta();
    if (step >= distance) {
      t.SetPosition({targetPoint.x, targetPoint.y, 0});
    } else {
      t.SetPosition({p.x + dx / distance * step, p.y + dy / distance * step, 0});
    }
    return;
  }
  Cling();
}

// Arrived: onto the enemy as it stands now, which may not be where it stood at the start.
void GormBodyPart::Cling() {
  EnemyControler* enemy = EnemyControler::instance.Get();
  if (!enemy) {
    Remove();
    return;
  }
  platform::Vec2 at = ClingPoint(*enemy, deltaYPosition);
  GetTransform().SetPosition({at.x, at.y, 0});
  hasTarget = true;
  if (auto* own = GetComponent<platform::AnimationPlayer>()) own->Play("Target");
  if (platform::AnimationPlayer* hit = enemy->animator.Get()) hit->Play("Damaged");
  StartRoutine(Explode());
}

platform::Routine GormBodyPart::Explode() {
  co_await platform::WaitSeconds(timeBeforeExplosion);
  SkillHit::EffectBySide(typeExplosion, false);
  // A new enemy may have taken the old one's place meanwhile; whoever stands there now is hit.
  if (EnemyControler* enemy = EnemyControler::instance.Get()) SkillHit::Damage(enemy->GetObject(), damage);
  SkillHit::Sound(&SoundManager::MakeMiniExplosionSound);
  Remove();
}

}  // namespace game
