// How a scene object's 3D transform reads in the plane of the physics world, and back.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Transform;

// Facing left is a half turn about y, which mirrors x: the plane sees it as a mirrored shape
// turned the other way about z. Bodies never see the mirror; colliders mirror their offsets.
struct Pose2D {
  Vec2 position;
  float angle = 0;  // radians about z, as the physics world turns the body
  bool facingRight = true;
  Vec2 scale{1, 1};  // lossy world scale

  static Pose2D Of(const Transform& t);
  // The plane position of a world position, as Of gives it.
  static Vec2 PlanePosition(Vec3 world);
  // A world rotation with this body angle that keeps the facing.
  static Quat RotationFor(float angle, bool facingRight);
  // A point given in the object's unscaled, unmirrored local axes, in the body's frame.
  Vec2 ToBodyFrame(Vec2 local) const {
    return {local.x * scale.x * (facingRight ? 1.0f : -1.0f), local.y * scale.y};
  }
};

}  // namespace platform
