// The light projectile.
#include "skills/MiniSkillObject.h"

namespace game {

void MiniSkillObject::Describe(platform::ClassInfo<MiniSkillObject>& c) { c.Base<SkillObject>(); }

void MiniSkillObject::OnTriggerEnter(platform::Collider2D&) {}

}  // namespace game
