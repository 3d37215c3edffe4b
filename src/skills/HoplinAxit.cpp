// The thrown acid.
#include "skills/HoplinAxit.h"

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "skills/SkillHit.h"

namespace game {

// Throws a projectile with one push and ends it on the player. OnFirstFrame adds the force
// (xForce, yForce) to the body; a later contact with "Player" shows the effect, plays the sound,
// deals the damage and removes the projectile. Contact with another tag changes nothing.
void HoplinAxit::Describe(platform::ClassInfo<HoplinAxit>& c) {
  c.Base<SkillObject>();
  c.Field("xForce", &HoplinAxit::xForce);
  c.Field("yForce", &HoplinAxit::yForce);
}

void HoplinAxit::OnFirstFrame() {
  auto* body = GetComponent<platform::Rigidbody2D>();
  // Without a body only the push is lost; the contact handler does not depend on it.
  if (!body) {
    platform::Log::Warning("HoplinAxit on " + GetObject().Path() + " has no Rigidbody2D to be thrown with");
    return;
  }
  body->AddForce({xForce, yForce});
}

void HoplinAxit::OnTriggerEnter(platform::Collider2D& other) {
  if (other.Object().tag != "Player") return;
  SkillHit::EffectBySide(typeExplosion, isSkillOfEnemy);
  SkillHit::Sound(&SoundManager::MakeAxit);
  SkillHit::Damage(other.Object(), damage);
  Remove();
}

}  // namespace game
