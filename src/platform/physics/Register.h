// Registration of the physics component classes.
#pragma once

namespace platform {

void RegisterPhysicsClasses();

}  // namespace platform
