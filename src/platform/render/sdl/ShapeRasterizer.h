// Generated shapes as pixels: each shape's signed distance to its edge gives every pixel's
// coverage (a one-pixel smooth edge), the outline is a band inside the edge. Needs no window,
// renderer or font.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"

namespace platform {

class ShapeRasterizer {
 public:
  // Larger pictures are clamped to this side, with a log line.
  static constexpr int MAX_SIDE = 4096;

  // Every shape but Word (which needs the font; see WordRasterizer): an empty image for Word.
  static RgbaImage Rasterize(const SpriteDesc& desc);
  // Signed distance in pixels from p (y up, origin at the picture's centre) to the shape's
  // edge: negative inside. Glow and Gradient answer for their whole area (ellipse, rectangle).
  static float Distance(const SpriteDesc& desc, Vec2 p);
};

}  // namespace platform
