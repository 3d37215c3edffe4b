// One collider crossed by a ray cast.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Collider2D;

// The collider pointer is good for the frame in which the ray was cast; keep a Ref beyond it.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // where the ray enters the collider (the origin when it starts inside)
  float distance = 0;  // from the origin, in world units
  Vec2 normal;         // the surface normal there (against the ray when it starts inside)
};

}  // namespace platform
