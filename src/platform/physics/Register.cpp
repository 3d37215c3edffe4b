// Registers the physics component classes with the class registry.
#include "platform/physics/Register.h"

#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

void RegisterPhysicsClasses() {
  Registry& r = Registry::Global();
  r.Register<Collider2D>("Collider2D");  // first: the box names it as its base
  r.Register<BoxCollider2D>("BoxCollider2D");
  r.Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace platform
