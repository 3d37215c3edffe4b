// The base of both fighters: health, the animation player, the rigid body, and the hit and death hooks.
#pragma once

#include <cstdint>
#include <string>

#include "common/MyGameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class AnimationPlayer;
class Rigidbody2D;
}  // namespace platform

namespace game {

class AbstractCharacterControler : public MyGameObject {
 public:
  static void Describe(platform::ClassInfo<AbstractCharacterControler>& c);

  float health = 0;
  platform::Ref<platform::AnimationPlayer> animator;
  platform::Ref<platform::Rigidbody2D> rig2d;
  // Counts every hit this fighter met, whether it took, halved, blocked, dodged or ignored it, and
  // its fall: a skill aimed at it that leaves the count unchanged reached nobody (SkillReach).
  int32_t hitsMet = 0;

  // Fighters extend this: their own creation step calls it first.
  void OnCreate() override;
  // Reached by the named message "GetDamage"; the receiving fighter decides what a hit does.
  virtual void GetDamage(float damage);
  virtual void Die();
  // True from the moment an exchange hands this fighter its strike until the strike is over (its
  // return to rest, after its shots have landed or left): more hits of it may still come.
  virtual bool StrikeUnderWay() const { return false; }

 protected:
  // Plays a state on `animator`; a fighter without a player logs it and carries on.
  void PlayState(const std::string& state);
  // The death fall: a force over one physics step on `rig2d`, when there is one.
  void Push(float xForce, float yForce);
  // What the health bar shows; 0 while the maximum is not known yet.
  static float Fraction(float health, float maxHealth);
};

}  // namespace game
