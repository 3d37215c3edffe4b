// Physics queries for scripts, through the current world's physics system.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

class Physics {
 public:
  // Colliders on this layer are invisible to ray casts.
  static constexpr const char* IGNORE_RAYCAST_LAYER = "IgnoreRaycast";

  // Every collider the ray crosses within `length`, nearest first, triggers included, colliders
  // the ray starts inside included at distance 0. Sees objects as scripts left them this frame.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float length);
};

}  // namespace platform
