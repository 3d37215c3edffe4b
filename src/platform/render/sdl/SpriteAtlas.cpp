// Packing generated pictures into textures.
#include "platform/render/sdl/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/AtlasPacker.h"
#include "platform/render/sdl/SurfaceConvert.h"

namespace platform {
namespace {

// The margin repeats the picture's edge colours at zero alpha, so filtering blends an edge
// towards transparent of its own colour rather than towards black.
void CopyWithMargin(SDL_Surface* page, const RgbaImage& image, SDL_Point at) {
  auto* base = static_cast<uint8_t*>(page->pixels);
  for (int y = -SpriteAtlas::MARGIN; y < image.height + SpriteAtlas::MARGIN; ++y) {
    int py = at.y + y;
    if (py < 0 || py >= page->h) continue;
    for (int x = -SpriteAtlas::MARGIN; x < image.width + SpriteAtlas::MARGIN; ++x) {
      int px = at.x + x;
      if (px < 0 || px >= page->w) continue;
      bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
      const uint8_t* src = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
      uint8_t* dst = base + static_cast<size_t>(py) * static_cast<size_t>(page->pitch) + static_cast<size_t>(px) * 4;
      std::memcpy(dst, src, 3);
      dst[3] = inside ? src[3] : 0;
    }
  }
}

bool Opaque(const RgbaImage& image) {
  if (image.Empty()) return false;
  for (size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 255) return false;
  return true;
}

bool White(const RgbaImage& image) {
  if (image.Empty()) return false;
  for (uint8_t v : image.pixels)
    if (v != 255) return false;
  return true;
}

int PageLimit(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  int limit = SpriteAtlas::ATLAS_PAGE_SIZE;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.max_texture_width > 0) limit = std::min(limit, info.max_texture_width);
    if (info.max_texture_height > 0) limit = std::min(limit, info.max_texture_height);
  }
  return limit;
}

}  // namespace

SurfacePtr SpriteAtlas::BuildPage(int width, int height, const std::vector<const RgbaImage*>& images,
                                  const std::vector<SDL_Point>& positions) {
  SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
  if (!page) return nullptr;
  SDL_LockSurface(page.get());
  std::memset(page->pixels, 0, static_cast<size_t>(page->pitch) * static_cast<size_t>(page->h));
  for (size_t i = 0; i < images.size(); ++i)
    if (!images[i]->Empty()) CopyWithMargin(page.get(), *images[i], positions[i]);
  SDL_UnlockSurface(page.get());
  return page;
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const std::vector<NamedImage>& images) {
  std::unordered_map<std::string, size_t> last;
  for (size_t i = 0; i < images.size(); ++i) {
    if (last.count(images[i].name)) Log::Warning("sprite '" + images[i].name + "' is described twice; the last one is used");
    last[images[i].name] = i;
  }
  std::vector<AtlasPacker::Size> sizes;
  for (size_t i = 0; i < images.size(); ++i) {
    bool kept = last[images[i].name] == i;
    sizes.push_back({kept ? images[i].image.width : 0, kept ? images[i].image.height : 0});
  }
  AtlasPacker packer(PageLimit(renderer), MARGIN);
  std::vector<AtlasPacker::Placement> placed = packer.Pack(sizes);

  for (size_t p = 0; p < packer.Pages().size(); ++p) {
    const AtlasPacker::Page& size = packer.Pages()[p];
    std::vector<const RgbaImage*> onPage;
    std::vector<SDL_Point> positions;
    std::vector<size_t> which;
    for (size_t i = 0; i < images.size(); ++i) {
      if (placed[i].page != static_cast<int>(p) || last[images[i].name] != i) continue;
      onPage.push_back(&images[i].image);
      positions.push_back({placed[i].x, placed[i].y});
      which.push_back(i);
    }
    SurfacePtr surface = BuildPage(size.width, size.height, onPage, positions);
    TexturePtr texture = TextureFromSurface(renderer, surface.get());
    if (!texture) {
      Log::Error(std::string("sprite atlas page ") + std::to_string(p) + " could not be made: " + SDL_GetError());
      continue;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    for (size_t k = 0; k < which.size(); ++k) {
      const NamedImage& n = images[which[k]];
      entries_[n.name] = {texture.get(), {positions[k].x, positions[k].y, n.image.width, n.image.height}, surface->w,
                          surface->h, Opaque(n.image), White(n.image)};
    }
    pages_.push_back(std::move(texture));
  }
}

const SpriteAtlas::Entry* SpriteAtlas::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

const SpriteAtlas::Entry* SpriteAtlas::Find(int catalogueIndex, const std::string& name) const {
  if (catalogueIndex < 0) return Find(name);
  uint64_t generation = SpriteCatalogue::Global().Generation();
  if (generation != byIndexGeneration_) {
    byIndex_.clear();
    byIndexGeneration_ = generation;
  }
  auto i = static_cast<size_t>(catalogueIndex);
  if (i >= byIndex_.size()) byIndex_.resize(i + 1);
  if (!byIndex_[i].known) byIndex_[i] = {Find(name), true};
  return byIndex_[i].entry;
}

}  // namespace platform
