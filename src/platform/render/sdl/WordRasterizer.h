// Word pictures: a catalogue text drawn with the outline, centred in its picture and made
// smaller (never larger) when it would not fit.
#pragma once

#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

class WordRasterizer {
 public:
  static RgbaImage Rasterize(const SpriteDesc& desc, TextRenderer& text);
};

}  // namespace platform
