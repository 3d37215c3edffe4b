// The ordinary projectile.
#include "skills/SkillObject.h"

namespace game {

void SkillObject::Describe(platform::ClassInfo<SkillObject>& c) {
  c.Base<MoveAbleObject>();
  c.Field("hasExplosionSound", &SkillObject::hasExplosionSound);
  c.Field("damage", &SkillObject::damage);
  c.Field("isSkillOfEnemy", &SkillObject::isSkillOfEnemy);
  c.Field("typeExplosion", &SkillObject::typeExplosion);
}

void SkillObject::OnTriggerEnter(platform::Collider2D&) {}
void SkillObject::OnLeaveView() {}

}  // namespace game
