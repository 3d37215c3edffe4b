// The ordinary projectile.
#include "skills/SkillObject.h"

#include "platform/physics/Collider2D.h"
#include "skills/SkillHit.h"

namespace game {

// Adds a side, damage and contact to the flight of MoveAbleObject. A touch removes the projectile
// only when SkillHit::Apply reports a legal target; otherwise it flies on until it leaves the
// view.
void SkillObject::Describe(platform::ClassInfo<SkillObject>& c) {
  c.Base<MoveAbleObject>();
  c.Field("hasExplosionSound", &SkillObject::hasExplosionSound);
  c.Field("damage", &SkillObject::damage);
  c.Field("isSkillOfEnemy", &SkillObject::isSkillOfEnemy);
  c.Field("typeExplosion", &SkillObject::typeExplosion);
}

void SkillObject::OnTriggerEnter(platform::Collider2D& other) {
  // The braces fill Rule by position, so their order must follow its declaration.
  if (SkillHit::Apply({hasExplosionSound, damage, isSkillOfEnemy, typeExplosion}, other.Object())) Remove();
}

void SkillObject::OnLeaveView() { Remove(); }

}  // namespace game
