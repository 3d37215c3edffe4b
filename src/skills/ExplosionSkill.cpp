// The exploding projectile.
#include "skills/ExplosionSkill.h"

namespace game {

void ExplosionSkill::Describe(platform::ClassInfo<ExplosionSkill>& c) { c.Base<SkillObject>(); }

void ExplosionSkill::OnTriggerEnter(platform::Collider2D&) {}

}  // namespace game
