// An axis-aligned box in world space, as colliders report their extent to game code.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Bounds2D {
  Vec2 min;
  Vec2 max;
  Vec2 center;
  Vec2 size;

  static Bounds2D FromCenterSize(Vec2 center, Vec2 size) {
    Vec2 half = size * 0.5f;
    return {center - half, center + half, center, size};
  }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace platform
