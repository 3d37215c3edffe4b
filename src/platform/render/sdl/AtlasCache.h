// The packed atlas kept in a file between runs, so a start reads its pages instead of drawing
// every picture again. The file names the key it was made for (a hash of everything the pages
// are made from) and a hash of its contents; a file of another key, of the wrong size, with a
// bad header or contents that do not hash right is not used, and the pages are made again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/AtlasLayout.h"

namespace platform {

class AtlasCache {
 public:
  // The sprites' descriptions, the font file's bytes, the page size, the font library's
  // version and this program's own build.
  static uint64_t Key(const std::vector<SpriteDesc>& sprites, const std::string& fontPath, int pageSize);
  // nullopt when there is no file or it is not a whole, undamaged one made for `key`.
  static std::optional<AtlasLayout> Read(const std::string& path, uint64_t key);
  // Written beside and renamed over, so a reader never sees half a file; false when it could not be.
  static bool Write(const std::string& path, uint64_t key, const AtlasLayout& layout);
  // Write in two halves: the layout's bytes copied out (empty when it cannot be kept), then
  // sealed with their hash and written, which needs the layout no more.
  static std::vector<uint8_t> Pack(uint64_t key, const AtlasLayout& layout);
  static bool WritePacked(const std::string& path, std::vector<uint8_t> packed);
};

}  // namespace platform
