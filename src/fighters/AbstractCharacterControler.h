// The base of both fighters: health, the animation player, the rigid body, and the hit and death hooks.
#pragma once

#include "fighters/MyGameObject.h"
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

  // Fighters extend this: their own creation step calls it first.
  void OnCreate() override;
  // Reached by the named message "GetDamage"; the receiving fighter decides what a hit does.
  virtual void GetDamage(float damage);
  virtual void Die();
};

}  // namespace game
