// The light projectile.
#include "skills/MiniSkillObject.h"

#include "audio/SoundManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "skills/SkillHit.h"

namespace game {

// Ends the projectile on a fighter of the opposing side, with effect, sound and damage sent
// through SkillHit. It keeps the fields and flight of SkillObject but replaces its contact rule,
// so touching another skill object destroys neither.
void MiniSkillObject::Describe(platform::ClassInfo<MiniSkillObject>& c) { c.Base<SkillObject>(); }

void MiniSkillObject::OnTriggerEnter(platform::Collider2D& other) {
  platform::SceneObject& touched = other.Object();
  bool onEnemy = touched.tag == "Enemy" && !isSkillOfEnemy;
  bool onPlayer = touched.tag == "Player" && isSkillOfEnemy;
  if (!onEnemy && !onPlayer) return;  // other skill objects included: it flies through them
  SkillHit::EffectBySide(typeExplosion, onPlayer);
  if (hasExplosionSound) {
    // Type 5 fired by an enemy at the player gives the hit sound; type 5 fired at an enemy still
    // gives the small explosion.
    bool closeCombat = onPlayer && typeExplosion == SkillHit::CLOSE_COMBAT_EXPLOSION;
    SkillHit::Sound(closeCombat ? &SoundManager::HitSound : &SoundManager::MakeMiniExplosionSound);
  }
  SkillHit::Damage(touched, damage);
  Remove();
}

}  // namespace game
