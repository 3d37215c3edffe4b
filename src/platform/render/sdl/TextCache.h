// Textures of rendered strings for one renderer, kept while they are drawn: most texts (labels,
// titles) stay the same for many frames, and rendering glyphs every frame would be wasteful.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

class TextCache {
 public:
  // Entries unused for this many frames are dropped once the cache is this large.
  static constexpr size_t SOFT_LIMIT = 256;
  static constexpr uint64_t IDLE_FRAMES = 120;

  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  TextCache(SDL_Renderer* renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}
  // A null texture for empty text or one that could not be rendered. The style's fill alpha is
  // not part of the key: fading text reuses its texture with an alpha modulation.
  Texture Get(const std::string& text, const TextRenderer::Style& style);
  void EndFrame();
  size_t Size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, uint32_t, uint32_t, int, int, int>;
  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  TextRenderer& text_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace platform
