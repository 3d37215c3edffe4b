// The program's icon: layers of catalogue shapes on a square canvas, read from a small JSON file,
// rendered at any pixel size for the window and the desktop's icon theme, and written as SVG.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"

namespace platform {

struct IconLayer {
  SpriteDesc shape;  // sizes in canvas pixels
  Vec2 at;           // the layer's centre, canvas pixels from the top-left
};

struct IconArt {
  float size = 256;  // the canvas side
  std::vector<IconLayer> layers;

  // Throws ContentError naming the file and the JSON path on the first problem. Layers take
  // the sprite catalogue's keys (kind, size, fill, outline, ...) plus "at"; words and the stroked
  // cross and check are refused.
  static IconArt Read(const std::string& path);
  // The layers composited over transparency, scaled to pixels x pixels.
  RgbaImage Render(int pixels) const;
  // The same picture as a scalable SVG document.
  std::string Svg() const;
};

}  // namespace platform
