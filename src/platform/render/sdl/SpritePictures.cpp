// Shapes through the shape rasteriser, words through the font.
#include "platform/render/sdl/SpritePictures.h"

#include "platform/render/sdl/ShapeRasterizer.h"
#include "platform/render/sdl/WordRasterizer.h"

namespace platform {

std::vector<NamedImage> MakeSpritePictures(const std::vector<SpriteDesc>& sprites, TextRenderer& text) {
  std::vector<NamedImage> out;
  out.reserve(sprites.size());
  for (const SpriteDesc& d : sprites) {
    // A puppet is drawn part by part from other sprites; its own slot stays a clear pixel.
    RgbaImage image = d.shape == SpriteShape::Puppet ? RgbaImage(1, 1)
                      : d.shape == SpriteShape::Word ? WordRasterizer::Rasterize(d, text)
                                                     : ShapeRasterizer::Rasterize(d);
    out.push_back({d.name, std::move(image)});
  }
  return out;
}

}  // namespace platform
