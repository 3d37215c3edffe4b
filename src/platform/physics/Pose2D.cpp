// Reading a transform as a 2D pose.
#include "platform/physics/Pose2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

Vec2 Pose2D::PlanePosition(Vec3 world) {
  // Scales and offsets compound down the tree; Box2D needs finite, bounded coordinates.
  constexpr float FAR = 1e7f;
  return {std::clamp(world.x, -FAR, FAR), std::clamp(world.y, -FAR, FAR)};
}

Pose2D Pose2D::Of(const Transform& t) {
  Pose2D p;
  p.position = PlanePosition(t.Position());
  p.facingRight = t.FacingRight();
  Vec3 s = t.LossyScale();
  p.scale = {s.x, s.y};
  Quat q = t.Rotation();
  if (q.x == 0 && q.y == 0 && q.z == 0) {  // unturned, as most boxes are: what the sums below give
    p.angle = 0;
    return p;
  }
  Vec3 xAxis = q.Rotate({1, 0, 0});
  // Mirrored, the x axis points the other way and the turn about z is reversed.
  p.angle = p.facingRight ? std::atan2(xAxis.y, xAxis.x) : std::atan2(-xAxis.y, -xAxis.x);
  return p;
}

Quat Pose2D::RotationFor(float angle, bool facingRight) {
  float degrees = angle * RAD2DEG;
  return facingRight ? Quat::Euler(0, 0, degrees) : Quat::Euler(0, 180, -degrees);
}

}  // namespace platform
