// The generated sprites of one renderer: pictures packed onto a few atlas pages (surfaces
// first, then textures), each found by its catalogue name.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/sdl/AtlasLayout.h"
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
    bool opaque = false;  // every pixel of the picture fully opaque
    bool white = false;   // and plain white: a quad of it inside its edges is its tint
    bool hardEdged = false;  // a Rect: filled with `colour`, never drawn from the page
    SDL_Color colour{255, 255, 255, 255};
  };

  // Pages that cannot be made are logged; their sprites are then unknown to Find.
  SpriteAtlas(SDL_Renderer* renderer, const std::vector<NamedImage>& images);
  // Uploads pages packed beforehand (elsewhere); they must fit the renderer (Fits).
  SpriteAtlas(SDL_Renderer* renderer, const AtlasLayout& layout);
  static bool Fits(SDL_Renderer* renderer, const AtlasLayout& layout);
  const Entry* Find(const std::string& name) const;
  // The same by the sprite's index in the global catalogue: a lookup by name the first time
  // only (again after the catalogue changes).
  const Entry* Find(int catalogueIndex, const std::string& name) const;

  // The page surface the textures are made from; exposed for tests of the packing and margins.
  static SurfacePtr BuildPage(int width, int height, const std::vector<const RgbaImage*>& images,
                              const std::vector<SDL_Point>& positions);

 private:
  std::vector<TexturePtr> pages_;
  std::unordered_map<std::string, Entry> entries_;
  struct Resolved {
    const Entry* entry = nullptr;
    bool known = false;
  };
  mutable std::vector<Resolved> byIndex_;
  mutable uint64_t byIndexGeneration_ = 0;
};

}  // namespace platform
