// Teleport away and back.
#include "skills/VexaBarierSkill.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

// Moves the fighter to a fixed spot, freezes its body there and brings it back after deltaTime
// seconds. Teleport starts TeleportBack by name, so the routine has to be registered here under
// exactly that string.
void VexaBarierSkill::Describe(platform::ClassInfo<VexaBarierSkill>& c) {
  c.Field("newXPos", &VexaBarierSkill::newXPos);
  c.Field("newYPos", &VexaBarierSkill::newYPos);
  c.Field("origionalX", &VexaBarierSkill::origionalX);
  c.Field("origionalY", &VexaBarierSkill::origionalY);
  c.Field("deltaTime", &VexaBarierSkill::deltaTime);
  c.Operation("Teleport", &VexaBarierSkill::Teleport);
  c.Routine("TeleportBack", &VexaBarierSkill::TeleportBack);
}

void VexaBarierSkill::Teleport() {
  GetTransform().SetPosition({newXPos, newYPos, 0});
  // Away from its ground, gravity and pushes must not move it.
  SetKinematic(true);
  StartRoutine("TeleportBack");
}

platform::Routine VexaBarierSkill::TeleportBack() {
  co_await platform::WaitSeconds(deltaTime);
  // The return point is the configured one, not the place the fighter left from, so both
  // coordinates must be set beforehand.
  GetTransform().SetPosition({origionalX, origionalY, 0});
  if (auto* player = GetComponent<platform::AnimationPlayer>()) player->Play("Teleport");
  // Physics takes over again only after the body stands at the return point.
  SetKinematic(false);
}

void VexaBarierSkill::SetKinematic(bool kinematic) {
  if (auto* body = GetComponent<platform::Rigidbody2D>()) body->SetKinematic(kinematic);
}

}  // namespace game
