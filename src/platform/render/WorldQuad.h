// A sprite's rectangle placed in the world by an object's transform: its centre and its two
// full-length edge vectors. Gives world bounds and the screen quad of a draw command.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace platform {

struct CameraProjection;
class Transform;

struct WorldQuad {
  Vec3 center;
  Vec3 axisX, axisY;  // world vectors along the sprite's own width and height

  // `localCenter` and `size` in the object's local units; mirrorX flips the picture left-right.
  static WorldQuad Of(const Transform& t, Vec2 localCenter, Vec2 size, bool mirrorX);
  Rect Bounds() const;
  // Centre, size, rotation and flipX of a command: a mirrored quad (a left-facing object, a
  // negative scale, a flipped renderer) is drawn flipped then rotated.
  void ToScreen(const CameraProjection& camera, DrawCommand& cmd) const;
};

}  // namespace platform
