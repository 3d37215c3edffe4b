// Effect, sound and damage of a skill object's contact.
#include "skills/SkillHit.h"

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "skills/EffectHelper.h"

namespace game {

namespace {

// Carries out the effect, sound and damage of a skill's touch. Apply picks a case by the touched
// object's tag and the skill's side, and its result tells the caller whether one matched; ending
// the skill itself stays with the caller. The smaller steps can also be used alone, as
// MiniSkillObject does for its own rule. A missing effect spawner is logged, a missing sound
// manager is passed over silently.
EffectHelper* Spawner() {
  EffectHelper* helper = EffectHelper::instance.Get();
  if (!helper) platform::Log::Warning("skill contact: no effect spawner in the scene");
  return helper;
}

}  // namespace

void SkillHit::EffectBySide(int32_t type, bool onPlayerSide) {
  if (EffectHelper* helper = Spawner()) helper->GenExplosionEffect(type, onPlayerSide);
}

void SkillHit::EffectAt(int32_t type, const platform::Transform& where) {
  if (EffectHelper* helper = Spawner()) helper->GenExplosionEffect(type, where);
}

void SkillHit::Sound(void (SoundManager::*play)()) {
  if (SoundManager* sound = SoundManager::Instance.Get()) (sound->*play)();
}

void SkillHit::Damage(platform::SceneObject& target, float damage) {
  // The receiver is found by the message name, so renaming its handler would not show up as a
  // compile error here.
  target.SendMessage("GetDamage", platform::Value(damage));
}

bool SkillHit::Apply(const Rule& rule, platform::SceneObject& touched) {
  // A fighter of the skill's own side matches neither this case nor the next and ends in false,
  // unharmed.
  if (touched.tag == "Enemy" && !rule.isSkillOfEnemy) {
    EffectBySide(rule.typeExplosion, false);
    if (rule.hasExplosionSound) Sound(&SoundManager::ExplosionSound);
    Damage(touched, rule.damage);
    return true;
  }
  if (touched.tag == "Player" && rule.isSkillOfEnemy) {
    EffectBySide(rule.typeExplosion, true);
    if (rule.hasExplosionSound)
      Sound(rule.typeExplosion == CLOSE_COMBAT_EXPLOSION ? &SoundManager::HitSound : &SoundManager::ExplosionSound);
    Damage(touched, rule.damage);
    return true;
  }
  if (touched.tag == "Skill") {
    // Two skill objects end each other whichever side fired them, always with a bang.
    touched.GetWorld().Destroy(&touched);
    Sound(&SoundManager::ExplosionSound);
    EffectAt(rule.typeExplosion, touched.transform);
    return true;
  }
  return false;
}

}  // namespace game
