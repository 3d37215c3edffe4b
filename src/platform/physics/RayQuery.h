// Ray casts against the Box2D world: every collider crossed, in order of distance.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;

namespace platform {

class LooseTriggers;

class RayQuery {
 public:
  // See Physics::RaycastAll; bodies must already stand where their objects are. The loose
  // trigger boxes are crossed as if they stood in the world.
  static std::vector<RaycastHit2D> All(b2World& world, const LooseTriggers& loose, Vec2 origin, Vec2 direction,
                                       float length);
};

}  // namespace platform
