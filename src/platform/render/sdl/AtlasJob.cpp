// The cache first, the pictures when it cannot be used.
#include "platform/render/sdl/AtlasJob.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/sdl/AtlasCache.h"
#include "platform/render/sdl/SpritePictures.h"

namespace platform {

// The members are all set before the body starts the thread, so Make can read them from its first
// step.
AtlasJob::AtlasJob(std::vector<SpriteDesc> sprites, TextRenderer& text, std::string fontPath, std::string cacheFile,
                   int pageSize)
    : sprites_(std::move(sprites)), text_(text), fontPath_(std::move(fontPath)), cacheFile_(std::move(cacheFile)),
      pageSize_(pageSize) {
  // When no thread can be started, thread_ stays unjoinable, and that is the sign by which Take
  // knows to do the work itself.
  try {
    thread_ = std::thread([this] { Make(); });
  } catch (const std::system_error&) {
    // Take makes it instead.
  }
}

AtlasJob::~AtlasJob() {
  if (thread_.joinable()) thread_.join();
}

void AtlasJob::Make() {
  uint64_t key = 0;
  if (!cacheFile_.empty()) {
    key = AtlasCache::Key(sprites_, fontPath_, pageSize_);
    if (std::optional<AtlasLayout> kept = AtlasCache::Read(cacheFile_, key)) {
      std::lock_guard lock(mutex_);
      layout_ = std::move(*kept);
      fromCache_ = made_ = true;
      madeCv_.notify_all();
      return;
    }
  }
  AtlasLayout layout = AtlasLayout::Make(SpritePictureJob(sprites_, text_).Take(), pageSize_);
  // Packed before the layout is published: once made_ is set, Take may move layout_ away, so the
  // file is written from these bytes alone.
  std::vector<uint8_t> packed = cacheFile_.empty() ? std::vector<uint8_t>{} : AtlasCache::Pack(key, layout);
  {
    std::lock_guard lock(mutex_);
    layout_ = std::move(layout);
    made_ = true;
    madeCv_.notify_all();
  }
  // Outside the lock and after the notify, so Take waits for the pictures and not for the disk.
  if (!cacheFile_.empty()) Keep(std::move(packed));
}

void AtlasJob::Keep(std::vector<uint8_t> packed) {
  std::error_code ec;
  // The error_code form reports a failure without throwing; an exception leaving the job's thread
  // would end the program.
  std::filesystem::create_directories(std::filesystem::path(cacheFile_).parent_path(), ec);
  AtlasCache::WritePacked(cacheFile_, std::move(packed));
}

// The layout is moved out, so only the first call gets the pictures.
AtlasLayout AtlasJob::Take() {
  if (!thread_.joinable()) {
    if (!made_) Make();
    return std::move(layout_);
  }
  std::unique_lock lock(mutex_);
  madeCv_.wait(lock, [this] { return made_; });
  return std::move(layout_);
}

}  // namespace platform
