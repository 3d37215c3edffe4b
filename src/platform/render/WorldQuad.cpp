// Placing sprite rectangles in the world and on the screen.
#include "platform/render/WorldQuad.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace platform {

// Builds a quad from a transform as a centre and two edge vectors, from which Bounds() and
// ToScreen() both work. Mirroring negates the local centre as well as the width vector, so the
// picture turns about the pivot: a centre at x = 1 moves to -1.
WorldQuad WorldQuad::Of(const Transform& t, Vec2 localCenter, Vec2 size, bool mirrorX) {
  Vec3 scale = t.LossyScale();
  Quat rot = t.Rotation();
  if (mirrorX) localCenter.x = -localCenter.x;
  WorldQuad q;
  q.center = t.TransformPoint(Vec3(localCenter));
  q.axisX = rot.Rotate({scale.x * size.x * (mirrorX ? -1.0f : 1.0f), 0, 0});
  q.axisY = rot.Rotate({0, scale.y * size.y, 0});
  return q;
}

Rect WorldQuad::Bounds() const {
  Vec2 c = center.xy(), hx = axisX.xy() * 0.5f, hy = axisY.xy() * 0.5f;
  Rect r{c - hx - hy, c - hx - hy};
  r.Include(c + hx - hy);
  r.Include(c - hx + hy);
  r.Include(c + hx + hy);
  return r;
}

void WorldQuad::ToScreen(const CameraProjection& camera, DrawCommand& cmd) const {
  float ppu = camera.pixelsPerUnit;
  Vec2 ax = axisX.xy(), ay = axisY.xy();
  cmd.center = camera.ToScreen(center);
  cmd.size = {ax.Length() * ppu, ay.Length() * ppu};
  float cross = ax.x * ay.y - ax.y * ay.x;
  cmd.flipX = cross < 0;
  // The height vector gives the angle because mirrorX leaves it alone. An unrotated mirrored 2 x 1
  // quad has cross = -2 and angle 0.
  if (ay.Length() > 0) cmd.rotation = std::atan2(-ay.x, ay.y) * RAD2DEG;
  else if (ax.Length() > 0) cmd.rotation = std::atan2(ax.y, ax.x) * RAD2DEG;
  else cmd.rotation = 0;
  if (cmd.rotation == 0) cmd.rotation = 0;  // no negative zero in the list
}

}  // namespace platform
