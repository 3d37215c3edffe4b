// Rendered strings by text, size, colours, outline and alignment.
#include "platform/render/sdl/TextCache.h"

#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SurfaceConvert.h"

namespace platform {
namespace {

// Keeps one texture per distinct text and style: Get renders it on the first request and EndFrame
// drops it once idle. Pack turns colours into 32-bit key parts, with the fill's alpha fixed at
// 255. Get stamps entries with frame_, which only EndFrame advances, so idle time is counted in
// EndFrame calls.
uint32_t Pack(Color c, bool withAlpha) {
  return static_cast<uint32_t>(RgbaImage::ToByte(c.r)) << 24 | static_cast<uint32_t>(RgbaImage::ToByte(c.g)) << 16 |
         static_cast<uint32_t>(RgbaImage::ToByte(c.b)) << 8 | (withAlpha ? RgbaImage::ToByte(c.a) : 255u);
}

}  // namespace

TextCache::Texture TextCache::Get(const std::string& text, const TextRenderer::Style& style) {
  if (text.empty()) return {};
  Key key{text, style.pixelSize, Pack(style.fill, false), Pack(style.outline, true), style.outlineWidth,
          static_cast<int>(style.align), style.wrapWidth};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    TextRenderer::Style opaque = style;
    // The entry serves every fill alpha, so the first caller's alpha must not be baked into its
    // pixels.
    opaque.fill.a = 1;
    SurfacePtr surface = text_.Render(text, opaque);
    Entry e;
    if (surface) {
      e.texture = TextureFromSurface(renderer_, surface.get());
      e.width = surface->w;
      e.height = surface->h;
      if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    }
    it = entries_.emplace(std::move(key), std::move(e)).first;  // failures are kept too: no retry each frame
  }
  it->second.lastUsed = frame_;
  return {it->second.texture.get(), it->second.width, it->second.height};
}

void TextCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= SOFT_LIMIT) return;
  // An entry last used at frame 10 survives while frame_ is at most 130 and goes at 131, taking
  // its texture with it.
  for (auto it = entries_.begin(); it != entries_.end();)
    it = frame_ - it->second.lastUsed > IDLE_FRAMES ? entries_.erase(it) : std::next(it);
}

}  // namespace platform
