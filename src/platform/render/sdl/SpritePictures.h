// The catalogue's sprites as named pictures, ready to be packed into an atlas.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

// Makes the pictures on other threads from its start, so a window can open meanwhile: the shapes
// on workers, the words on one thread of their own, the font's only user until Take. The
// pictures are the same as made on one thread.
class SpritePictureJob {
 public:
  SpritePictureJob(std::vector<SpriteDesc> sprites, TextRenderer& text);
  ~SpritePictureJob();
  SpritePictureJob(const SpritePictureJob&) = delete;
  SpritePictureJob& operator=(const SpritePictureJob&) = delete;

  // Waits for the pictures (making what no thread could be started for) and hands them over.
  std::vector<NamedImage> Take();

 private:
  void Shapes();
  void Words();
  void Join();

  std::vector<SpriteDesc> sprites_;
  TextRenderer& text_;
  std::vector<NamedImage> out_;
  std::vector<size_t> shapes_;
  std::atomic<size_t> next_{0};
  std::vector<std::thread> threads_;
  bool wordsStarted_ = false;
};

std::vector<NamedImage> MakeSpritePictures(const std::vector<SpriteDesc>& sprites, TextRenderer& text);

}  // namespace platform
