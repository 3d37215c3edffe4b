// Draws a DrawList onto an SDL renderer's current target: the sprite atlas, cached text
// textures, tint, blending, rotation, mirroring and fills.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SpriteAtlas.h"
#include "platform/render/sdl/TextCache.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

class SdlDrawer {
 public:
  // The catalogue's sprites are rasterised here, words with `text`.
  SdlDrawer(SDL_Renderer* renderer, const std::vector<SpriteDesc>& sprites, TextRenderer& text);
  SdlDrawer(SDL_Renderer* renderer, const std::vector<NamedImage>& pictures, TextRenderer& text);
  SdlDrawer(SDL_Renderer* renderer, const AtlasLayout& atlas, TextRenderer& text);
  // Clears with the list's colour and draws its commands in order, y flipped against the
  // list's own height (a renderer scale maps that onto a target of another size).
  void Draw(const DrawList& list);
  // Draw in parts: the clear, then commands [begin, end), then the frame's end (once a frame).
  void Clear(const DrawList& list);
  void DrawRange(const DrawList& list, size_t begin, size_t end);
  void EndFrame();
  const SpriteAtlas& Atlas() const { return atlas_; }
  const TextCache& Texts() const { return texts_; }

 private:
  void DrawSprite(const DrawCommand& command, float height);
  void DrawText(const DrawCommand& command, float height);
  void Prepare(SDL_Texture* texture, const DrawCommand& command, bool viaVertices);

  SDL_Renderer* renderer_;
  SpriteAtlas atlas_;
  TextCache texts_;
  std::set<std::string> reportedUnknown_;
};

}  // namespace platform
