// The sprite atlas made on other threads from its start, while a window and its renderer open:
// read from the cache file when one was kept for exactly these sprites, font and build, else
// drawn (SpritePictureJob), packed, and kept in the file for the next start. The file is
// written after Take has handed the atlas over, on the job's thread; the job's end waits for it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/AtlasLayout.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

class AtlasJob {
 public:
  // The font is the job's until Take. An empty cacheFile keeps nothing.
  AtlasJob(std::vector<SpriteDesc> sprites, TextRenderer& text, std::string fontPath, std::string cacheFile,
           int pageSize);
  ~AtlasJob();
  AtlasJob(const AtlasJob&) = delete;
  AtlasJob& operator=(const AtlasJob&) = delete;

  AtlasLayout Take();
  bool FromCache() const { return fromCache_; }

 private:
  void Make();
  void Keep(std::vector<uint8_t> packed);  // the file, written without the layout

  std::vector<SpriteDesc> sprites_;
  TextRenderer& text_;
  std::string fontPath_, cacheFile_;
  int pageSize_;
  AtlasLayout layout_;
  bool fromCache_ = false, made_ = false;
  std::mutex mutex_;
  std::condition_variable madeCv_;
  std::thread thread_;
};

}  // namespace platform
