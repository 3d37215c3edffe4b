// Shapes through the shape rasteriser, words through the font.
#include "platform/render/sdl/SpritePictures.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/render/sdl/ShapeRasterizer.h"
#include "platform/render/sdl/WordRasterizer.h"

namespace platform {

// Shapes depend on nothing but their description, so any thread makes any of them; the font is
// not for several threads, so one thread sets every word.
SpritePictureJob::SpritePictureJob(std::vector<SpriteDesc> sprites, TextRenderer& text)
    : sprites_(std::move(sprites)), text_(text), out_(sprites_.size()) {
  for (size_t i = 0; i < sprites_.size(); ++i) {
    out_[i].name = sprites_[i].name;
    out_[i].hardEdged = sprites_[i].shape == SpriteShape::Rect;
    // A puppet is drawn part by part from other sprites; its own slot stays a clear pixel.
    if (sprites_[i].shape == SpriteShape::Puppet) out_[i].image = RgbaImage(1, 1);
    else if (sprites_[i].shape != SpriteShape::Word) shapes_.push_back(i);
  }
  unsigned cores = std::thread::hardware_concurrency();
  size_t workers = std::min<size_t>(shapes_.size(), cores > 2 ? std::min(cores - 2, 3u) : 0);
  try {
    threads_.emplace_back([this] { Words(); });
    wordsStarted_ = true;
    for (size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Shapes(); });
  } catch (const std::system_error&) {
    // Take makes whatever no thread was started for.
  }
}

SpritePictureJob::~SpritePictureJob() { Join(); }

void SpritePictureJob::Shapes() {
  for (size_t k; (k = next_++) < shapes_.size();) out_[shapes_[k]].image = ShapeRasterizer::Rasterize(sprites_[shapes_[k]]);
}

void SpritePictureJob::Words() {
  for (size_t i = 0; i < sprites_.size(); ++i)
    if (sprites_[i].shape == SpriteShape::Word) out_[i].image = WordRasterizer::Rasterize(sprites_[i], text_);
}

void SpritePictureJob::Join() {
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

std::vector<NamedImage> SpritePictureJob::Take() {
  if (!wordsStarted_) Words();
  Shapes();
  Join();
  std::vector<NamedImage> out = std::move(out_);
  out_.clear();
  sprites_.clear();
  shapes_.clear();
  wordsStarted_ = true;
  return out;
}

std::vector<NamedImage> MakeSpritePictures(const std::vector<SpriteDesc>& sprites, TextRenderer& text) {
  return SpritePictureJob(sprites, text).Take();
}

}  // namespace platform
