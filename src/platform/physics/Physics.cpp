// The static face of the current world's physics system.
#include "platform/physics/Physics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

// Forwards a ray cast to the physics system of the current world; with no current world, or none
// with physics, it logs a warning and returns an empty list.
std::vector<RaycastHit2D> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length) {
  World* world = World::CurrentOrNull();
  PhysicsSystem* physics = world ? world->GetSystem<PhysicsSystem>() : nullptr;
  if (!physics) {
    Log::Warning("ray cast in a world without physics: no hits");
    return {};
  }
  return physics->RaycastAll(origin, direction, length);
}

}  // namespace platform
