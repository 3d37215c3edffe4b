// The lasting hitting area.
#include "skills/SkillObjectDontDestroy.h"

#include "platform/physics/Collider2D.h"
#include "skills/SkillHit.h"

namespace game {

void SkillObjectDontDestroy::Describe(platform::ClassInfo<SkillObjectDontDestroy>& c) {
  c.Field("hasExplosionSound", &SkillObjectDontDestroy::hasExplosionSound);
  c.Field("damage", &SkillObjectDontDestroy::damage);
  c.Field("isSkillOfEnemy", &SkillObjectDontDestroy::isSkillOfEnemy);
  c.Field("typeExplosion", &SkillObjectDontDestroy::typeExplosion);
}

void SkillObjectDontDestroy::OnTriggerEnter(platform::Collider2D& other) {
  // The same rule as the ordinary projectile; the area itself outlives every hit.
  SkillHit::Apply({hasExplosionSound, damage, isSkillOfEnemy, typeExplosion}, other.Object());
}

}  // namespace game
