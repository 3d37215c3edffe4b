// The exploding projectile.
#include "skills/ExplosionSkill.h"

#include "audio/SoundManager.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "skills/SkillHit.h"

namespace game {

// Handles a projectile's contact with an "Enemy" object: effect, optional sound and damage, then a
// halt in x and the "Explosion" animation. The handler does not remove the object, even when there
// is no animation player.
void ExplosionSkill::Describe(platform::ClassInfo<ExplosionSkill>& c) { c.Base<SkillObject>(); }

void ExplosionSkill::OnTriggerEnter(platform::Collider2D& other) {
  platform::SceneObject& touched = other.Object();
  // Other tags are ignored, and a projectile marked isSkillOfEnemy does nothing here at all.
  if (touched.tag != "Enemy" || isSkillOfEnemy) return;
  SkillHit::EffectBySide(typeExplosion, false);
  if (hasExplosionSound) SkillHit::Sound(&SoundManager::ExplosionSound);
  SkillHit::Damage(touched, damage);
  // It stays where it struck, still drifting vertically, while its explosion plays out.
  moveSpeedX = 0;
  if (auto* player = GetComponent<platform::AnimationPlayer>())
    player->Play("Explosion");
  else
    platform::Log::Warning("ExplosionSkill " + Object().Path() + ": no animation player for \"Explosion\"");
}

}  // namespace game
