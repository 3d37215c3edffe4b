// Fighter base: finds the fighter's animation player and rigid body.
#include "fighters/AbstractCharacterControler.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

// Gives fighters their common start. OnCreate looks up the animation player and rigid body that
// PlayState and Push use later, so a derived OnCreate that skips it leaves both references empty.
// GetDamage and Die do nothing until a derived fighter overrides them.
void AbstractCharacterControler::Describe(platform::ClassInfo<AbstractCharacterControler>& c) {
  c.Base<MyGameObject>();
  c.Field("health", &AbstractCharacterControler::health);
  c.Operation("GetDamage", &AbstractCharacterControler::GetDamage);
  c.Operation("Die", &AbstractCharacterControler::Die);
}

void AbstractCharacterControler::OnCreate() {
  animator = GetComponent<platform::AnimationPlayer>();
  rig2d = GetComponent<platform::Rigidbody2D>();
}

void AbstractCharacterControler::GetDamage(float) {}
void AbstractCharacterControler::Die() {}

void AbstractCharacterControler::PlayState(const std::string& state) {
  if (platform::AnimationPlayer* player = animator.Get()) {
    player->Play(state);
    return;
  }
  platform::Log::Warning("fighter " + GetObject().Path() + " has no AnimationPlayer to play \"" + state + "\"");
}

void AbstractCharacterControler::Push(float xForce, float yForce) {
  // A missing body is passed over silently, while PlayState logs a missing player.
  if (platform::Rigidbody2D* body = rig2d.Get()) body->AddForce({xForce, yForce});
}

float AbstractCharacterControler::Fraction(float health, float maxHealth) {
  // 30 of 120 gives 0.25. The result is not clamped, so negative health gives a negative fraction.
  return maxHealth > 0 ? health / maxHealth : 0.0f;
}

}  // namespace game
