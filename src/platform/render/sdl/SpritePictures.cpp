// Shapes through the shape rasteriser, words through the font.
#include "platform/render/sdl/SpritePictures.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "platform/render/sdl/ShapeRasterizer.h"
#include "platform/render/sdl/WordRasterizer.h"

namespace platform {

// Shapes depend on nothing but their description, so workers make them while this thread sets
// the words (the font is not for several threads); the pictures are the same either way.
std::vector<NamedImage> MakeSpritePictures(const std::vector<SpriteDesc>& sprites, TextRenderer& text) {
  std::vector<NamedImage> out(sprites.size());
  std::vector<size_t> shapes;
  for (size_t i = 0; i < sprites.size(); ++i) {
    out[i].name = sprites[i].name;
    // A puppet is drawn part by part from other sprites; its own slot stays a clear pixel.
    if (sprites[i].shape == SpriteShape::Puppet) out[i].image = RgbaImage(1, 1);
    else if (sprites[i].shape != SpriteShape::Word) shapes.push_back(i);
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k; (k = next++) < shapes.size();) out[shapes[k]].image = ShapeRasterizer::Rasterize(sprites[shapes[k]]);
  };
  unsigned cores = std::thread::hardware_concurrency();
  size_t workers = std::min<size_t>(shapes.size(), cores > 1 ? cores - 1 : 0);
  std::vector<std::thread> threads;
  try {
    for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // Without threads this one makes the shapes too, below.
  }
  for (size_t i = 0; i < sprites.size(); ++i)
    if (sprites[i].shape == SpriteShape::Word) out[i].image = WordRasterizer::Rasterize(sprites[i], text);
  work();
  for (std::thread& t : threads) t.join();
  return out;
}

}  // namespace platform
