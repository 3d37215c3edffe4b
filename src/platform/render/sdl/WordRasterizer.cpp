// Text rendered at the largest size up to the catalogue's that fits the picture.
#include "platform/render/sdl/WordRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/sdl/ShapeRasterizer.h"
#include "platform/render/sdl/SurfaceConvert.h"

namespace platform {

// Draws the text, shrinks it until it fits and copies it centred into a picture of the catalogue's
// size. Each pass renders at a whole pixel size, measures the result and derives the next size
// from the overshoot. After four passes, or at size 1, the last result is used even if too large,
// and the copy crops it.
RgbaImage WordRasterizer::Rasterize(const SpriteDesc& desc, TextRenderer& text) {
  RgbaImage picture(std::clamp(desc.width, 1, ShapeRasterizer::MAX_SIDE), std::clamp(desc.height, 1, ShapeRasterizer::MAX_SIDE));
  TextRenderer::Style style;
  style.fill = desc.fill;
  style.outline = desc.outline;
  style.align = TextAlign::Center;
  float size = Clamp(desc.fontSize, 1, TextRenderer::MAX_PIXEL_SIZE);
  SurfacePtr words;
  // Glyph widths do not scale exactly with the size, so a shrunk text is checked again.
  for (int attempt = 0; attempt < 4; ++attempt) {
    style.pixelSize = std::max(1, static_cast<int>(std::floor(size)));
    // The outline shrinks with the letters: width 4 at font size 64 becomes 2 when the text is
    // drawn at 32.
    style.outlineWidth = static_cast<int>(std::lround(std::max(desc.outlineWidth, 0.0f) * static_cast<float>(style.pixelSize) /
                                                      Clamp(desc.fontSize, 1, TextRenderer::MAX_PIXEL_SIZE)));
    words = text.Render(desc.text, style);
    if (!words || (words->w <= picture.width && words->h <= picture.height) || style.pixelSize == 1) break;
    // The tighter side decides: 400x50 words in a 200x100 picture give min(0.5, 2) = 0.5, so size
    // 40 becomes 20.
    float fit = std::min(static_cast<float>(picture.width) / static_cast<float>(words->w),
                         static_cast<float>(picture.height) / static_cast<float>(words->h));
    size = static_cast<float>(style.pixelSize) * fit;
  }
  RgbaImage glyphs = ImageFromSurface(words.get());
  int ox = (picture.width - glyphs.width) / 2, oy = (picture.height - glyphs.height) / 2;
  for (int y = 0; y < glyphs.height; ++y) {
    int py = oy + y;
    // Offsets are negative when the glyphs are larger than the picture, so pixels outside it are
    // skipped.
    if (py < 0 || py >= picture.height) continue;
    for (int x = 0; x < glyphs.width; ++x) {
      int px = ox + x;
      if (px >= 0 && px < picture.width) std::memcpy(picture.At(px, py), glyphs.At(x, y), 4);
    }
  }
  return picture;
}

}  // namespace platform
