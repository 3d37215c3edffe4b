// Jumps by an offset with a kinematic body.
#include "skills/FighterJump.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Script.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

void FighterJump::By(platform::Script& on, float deltaX, float deltaY, float sign) {
  platform::Transform& t = on.GetObject().transform;
  platform::Vec3 p = t.Position();
  t.SetPosition({p.x + sign * deltaX, p.y + sign * deltaY, 0});
  auto* body = on.GetComponent<platform::Rigidbody2D>();
  if (!body) {
    platform::Log::Warning("jump of " + on.GetObject().Path() + ": no Rigidbody2D to hold in the air");
    return;
  }
  body->SetKinematic(true);
  // A kinematic body keeps its velocity: whatever it had from falling would carry it away.
  body->SetVelocity({0, 0});
}

}  // namespace game
