// The generated sprites of one renderer: pictures packed onto a few atlas pages (surfaces
// first, then textures), each found by its catalogue name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SdlHandles.h"

namespace platform {

class SpriteAtlas {
 public:
  static constexpr int ATLAS_PAGE_SIZE = 2048;
  static constexpr int MARGIN = 2;

  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};  // the picture on its page
    int pageWidth = 0, pageHeight = 0;
  };

  // Pages that cannot be made are logged; their sprites are then unknown to Find.
  SpriteAtlas(SDL_Renderer* renderer, const std::vector<NamedImage>& images);
  const Entry* Find(const std::string& name) const;
  size_t PageCount() const { return pages_.size(); }
  size_t SpriteCount() const { return entries_.size(); }

  // The page surface the textures are made from; exposed for tests of the packing and margins.
  static SurfacePtr BuildPage(int width, int height, const std::vector<const RgbaImage*>& images,
                              const std::vector<SDL_Point>& positions);

 private:
  std::vector<TexturePtr> pages_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
