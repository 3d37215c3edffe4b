// The pieces every skill object's contact is made of: the explosion effect through the effect
// spawner, a sound of the sound manager, and the damage message. Missing services are skipped.
#pragma once

#include <cstdint>

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

namespace game {

class SoundManager;

struct SkillHit {
  // The close-combat hit's explosion: an enemy's skill of this type lands with the hit sound.
  static constexpr int32_t CLOSE_COMBAT_EXPLOSION = 5;

  // On the player's side when onPlayerSide, on the enemy's side otherwise.
  static void EffectBySide(int32_t type, bool onPlayerSide);
  static void EffectAt(int32_t type, const platform::Transform& where);
  static void Sound(void (SoundManager::*play)());
  static void Damage(platform::SceneObject& target, float damage);

  // The ordinary contact rule, short of ending the skill object itself: true when the touched
  // object was a legal target (the caller then removes itself, if it is the kind that does).
  struct Rule {
    bool hasExplosionSound;
    float damage;
    bool isSkillOfEnemy;
    int32_t typeExplosion;
  };
  static bool Apply(const Rule& rule, platform::SceneObject& touched);
};

}  // namespace game
