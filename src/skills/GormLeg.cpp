// The stretching leg.
#include "skills/GormLeg.h"

#include "audio/SoundManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "skills/SkillHit.h"

namespace game {

void GormLeg::Describe(platform::ClassInfo<GormLeg>& c) {
  c.Base<SkillObject>();
  c.Field("deltaXMove", &GormLeg::deltaXMove);
  c.Operation("Move", &GormLeg::Move);
}

void GormLeg::Move() {
  platform::Vec3 p = GetTransform().Position();
  GetTransform().SetPosition({p.x + deltaXMove, p.y, 0});
}

// A kick always lands with the hit sound, and the leg stays out until its fighter draws it in.
void GormLeg::OnTriggerEnter(platform::Collider2D& other) {
  platform::SceneObject& touched = other.Object();
  if (touched.tag == "Enemy" && !isSkillOfEnemy) {
    SkillHit::EffectBySide(typeExplosion, false);
    SkillHit::Sound(&SoundManager::HitSound);
    SkillHit::Damage(touched, damage);
  } else if (touched.tag == "Player" && isSkillOfEnemy) {
    SkillHit::EffectBySide(typeExplosion, true);
    SkillHit::Sound(&SoundManager::HitSound);
    SkillHit::Damage(touched, damage);
  }
}

}  // namespace game
