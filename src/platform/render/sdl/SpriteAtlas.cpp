// Packing generated pictures into textures.
#include "platform/render/sdl/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/SpriteCatalogue.h"

namespace platform {
namespace {

// The margin repeats the picture's edge colours at zero alpha, so filtering blends an edge
// towards transparent of its own colour rather than towards black.
void CopyWithMargin(SDL_Surface* page, const RgbaImage& image, SDL_Point at) {
  auto* base = static_cast<uint8_t*>(page->pixels);
  // Runs over the picture and its margin on all four sides; at is where the picture itself starts,
  // so the margin lies outside it.
  for (int y = -SpriteAtlas::MARGIN; y < image.height + SpriteAtlas::MARGIN; ++y) {
    int py = at.y + y;
    // Margin that would fall off the page is dropped, so a picture may touch the page's edge.
    if (py < 0 || py >= page->h) continue;
    for (int x = -SpriteAtlas::MARGIN; x < image.width + SpriteAtlas::MARGIN; ++x) {
      int px = at.x + x;
      if (px < 0 || px >= page->w) continue;
      bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
      // Clamping picks the nearest picture pixel for the margin. It needs a picture of at least
      // one pixel, which is why BuildPage skips empty ones.
      const uint8_t* src = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
      uint8_t* dst = base + static_cast<size_t>(py) * static_cast<size_t>(page->pitch) + static_cast<size_t>(px) * 4;
      std::memcpy(dst, src, 3);
      dst[3] = inside ? src[3] : 0;
    }
  }
}

// The largest page side usable for both width and height. Without a renderer, or if its query
// fails, ATLAS_PAGE_SIZE stands; a reported limit of zero is ignored.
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

// images and positions run in parallel, so every image needs a position at the same index, even an
// empty one that is skipped. Returns null if the surface cannot be made.
SurfacePtr SpriteAtlas::BuildPage(int width, int height, const std::vector<const RgbaImage*>& images,
                                  const std::vector<SDL_Point>& positions) {
  SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
  if (!page) return nullptr;
  SDL_LockSurface(page.get());
  // Clears by pitch, row padding included, leaving the gaps between pictures transparent.
  std::memset(page->pixels, 0, static_cast<size_t>(page->pitch) * static_cast<size_t>(page->h));
  for (size_t i = 0; i < images.size(); ++i)
    if (!images[i]->Empty()) CopyWithMargin(page.get(), *images[i], positions[i]);
  SDL_UnlockSurface(page.get());
  return page;
}

// The temporary layout lives until the delegated constructor has finished reading its pages.
SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const std::vector<NamedImage>& images)
    : SpriteAtlas(renderer, AtlasLayout::Make(images, PageLimit(renderer))) {}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const AtlasLayout& layout) {
  // Indexed by the layout's page number, with null for a page that failed. pages_ skips failures,
  // so its indices may differ and cannot serve for the entries' lookup.
  std::vector<SDL_Texture*> textures;
  for (size_t p = 0; p < layout.pages.size(); ++p) {
    SDL_Surface* surface = layout.pages[p].get();
    // In the pages' own format: an OpenGL renderer then copies the rows as they are, where the
    // window's native format had each pixel reordered, on the way and again in the driver.
    TexturePtr texture(SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
    // A texture whose upload failed is dropped and handled like one that was never made.
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) texture.reset();
    textures.push_back(texture.get());
    if (!texture) {
      Log::Error(std::string("sprite atlas page ") + std::to_string(p) + " could not be made: " + SDL_GetError());
      continue;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Moving the handle hands over ownership without changing the texture's address, so the
    // pointer stored in textures stays valid.
    pages_.push_back(std::move(texture));
  }
  for (const AtlasLayout::Entry& e : layout.entries) {
    // Sprites without a usable page get no entry, so Find returns null for them while the other
    // pages still work.
    if (e.page < 0 || static_cast<size_t>(e.page) >= textures.size() || !textures[static_cast<size_t>(e.page)]) continue;
    SDL_Surface* surface = layout.pages[static_cast<size_t>(e.page)].get();
    // If a name occurs twice, the later entry with a usable page replaces the earlier one.
    Entry& entry = entries_[e.name] = {textures[static_cast<size_t>(e.page)], e.rect, surface->w, surface->h, e.opaque, e.white};
    if (e.hardEdged && e.rect.w > 0 && e.rect.h > 0) {  // one colour throughout: its first pixel's
      // Rows are pitch bytes apart and pixels 4 bytes: a rect at (3, 2) with pitch 256 starts at
      // byte 2 * 256 + 12 = 524.
      const auto* px = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(e.rect.y) * static_cast<size_t>(surface->pitch) +
                       static_cast<size_t>(e.rect.x) * 4;
      entry.hardEdged = true;
      entry.colour = {px[0], px[1], px[2], px[3]};
    }
  }
}

bool SpriteAtlas::Fits(SDL_Renderer* renderer, const AtlasLayout& layout) { return layout.pageSize <= PageLimit(renderer); }

const SpriteAtlas::Entry* SpriteAtlas::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

// Looks a name up once per index and then answers from the table; a negative index goes by name
// each time. Until the catalogue's generation changes, an index must keep meaning the same name,
// as later names are not compared.
const SpriteAtlas::Entry* SpriteAtlas::Find(int catalogueIndex, const std::string& name) const {
  if (catalogueIndex < 0) return Find(name);
  uint64_t generation = SpriteCatalogue::Global().Generation();
  // A new generation may give indices other meanings, so all remembered answers are discarded.
  if (generation != byIndexGeneration_) {
    byIndex_.clear();
    byIndexGeneration_ = generation;
  }
  auto i = static_cast<size_t>(catalogueIndex);
  if (i >= byIndex_.size()) byIndex_.resize(i + 1);
  // Misses are remembered too: known tells a name that was not found from an index not yet asked
  // for.
  if (!byIndex_[i].known) byIndex_[i] = {Find(name), true};
  return byIndex_[i].entry;
}

}  // namespace platform
