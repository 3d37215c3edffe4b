// The lasting hitting area.
#include "skills/SkillObjectDontDestroy.h"

namespace game {

void SkillObjectDontDestroy::Describe(platform::ClassInfo<SkillObjectDontDestroy>& c) {
  c.Field("hasExplosionSound", &SkillObjectDontDestroy::hasExplosionSound);
  c.Field("damage", &SkillObjectDontDestroy::damage);
  c.Field("isSkillOfEnemy", &SkillObjectDontDestroy::isSkillOfEnemy);
  c.Field("typeExplosion", &SkillObjectDontDestroy::typeExplosion);
}

void SkillObjectDontDestroy::OnTriggerEnter(platform::Collider2D&) {}

}  // namespace game
