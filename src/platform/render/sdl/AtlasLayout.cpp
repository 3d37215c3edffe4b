// Packing generated pictures onto pages.
#include "platform/render/sdl/AtlasLayout.h"

#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/render/sdl/AtlasPacker.h"
#include "platform/render/sdl/SpriteAtlas.h"

namespace platform {
namespace {

// Looks at every fourth byte from index 3, the alphas. An empty picture does not count as opaque.
bool Opaque(const RgbaImage& image) {
  if (image.Empty()) return false;
  for (size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 255) return false;
  return true;
}

// Alpha is among the bytes compared, so a white picture is an opaque one too.
bool White(const RgbaImage& image) {
  if (image.Empty()) return false;
  for (uint8_t v : image.pixels)
    if (v != 255) return false;
  return true;
}

}  // namespace

AtlasLayout AtlasLayout::Make(const std::vector<NamedImage>& images, int pageSize) {
  AtlasLayout layout;
  layout.pageSize = pageSize;
  std::unordered_map<std::string, size_t> last;
  for (size_t i = 0; i < images.size(); ++i) {
    if (last.count(images[i].name)) Log::Warning("sprite '" + images[i].name + "' is described twice; the last one is used");
    // For the names a, b, a this ends as a at 2 and b at 1, so picture 0 is the one dropped.
    last[images[i].name] = i;
  }
  std::vector<AtlasPacker::Size> sizes;
  for (size_t i = 0; i < images.size(); ++i) {
    bool kept = last[images[i].name] == i;
    // A dropped picture still goes in, as 0 x 0, so that placed[i] keeps belonging to images[i];
    // it costs the page no more than its margins.
    sizes.push_back({kept ? images[i].image.width : 0, kept ? images[i].image.height : 0});
  }
  AtlasPacker packer(pageSize, SpriteAtlas::MARGIN);
  std::vector<AtlasPacker::Placement> placed = packer.Pack(sizes);

  for (size_t p = 0; p < packer.Pages().size(); ++p) {
    const AtlasPacker::Page& size = packer.Pages()[p];
    std::vector<const RgbaImage*> onPage;
    std::vector<SDL_Point> positions;
    std::vector<size_t> which;
    for (size_t i = 0; i < images.size(); ++i) {
      // The packer gives dropped pictures a page as well, so they have to be left out again here.
      if (placed[i].page != static_cast<int>(p) || last[images[i].name] != i) continue;
      onPage.push_back(&images[i].image);
      positions.push_back({placed[i].x, placed[i].y});
      which.push_back(i);
    }
    SurfacePtr page = SpriteAtlas::BuildPage(size.width, size.height, onPage, positions);
    if (!page) {
      Log::Error(std::string("sprite atlas page ") + std::to_string(p) + " could not be made: " + SDL_GetError());
      continue;
    }
    // Counted from the pages made so far and not from p: if page 0 failed, the packer's page 1
    // becomes page 0 of the layout. The sprites of a failed page get no entries.
    int index = static_cast<int>(layout.pages.size());
    for (size_t k = 0; k < which.size(); ++k) {
      const NamedImage& n = images[which[k]];
      layout.entries.push_back({n.name, index, {positions[k].x, positions[k].y, n.image.width, n.image.height},
                                Opaque(n.image), White(n.image), n.hardEdged});
    }
    layout.pages.push_back(std::move(page));
  }
  return layout;
}

}  // namespace platform
