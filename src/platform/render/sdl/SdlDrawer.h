// Draws a DrawList onto an SDL renderer's current target: the sprite atlas, cached text
// textures, tint, blending, rotation, mirroring and fills.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SpriteGeometry.h"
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
  // Opaque pictures drawn without blending where that gives the same pixels, and commands
  // wholly under such a picture drawn later left out (on by default; off draws every command
  // blended, the reference the shortcuts are checked against).
  void SetOpaqueShortcuts(bool on) { opaqueShortcuts_ = on; }
  // Commands drawn without blending and commands left out under a cover, since the start.
  struct Shortcuts {
    long unblended = 0, covered = 0;
  };
  const Shortcuts& Taken() const { return taken_; }
  const SpriteAtlas& Atlas() const { return atlas_; }
  const TextCache& Texts() const { return texts_; }

 private:
  struct Target {
    float height = 0;
    int width = 0, pixelsHigh = 0;
    bool exact = false;  // unscaled: the list's pixels are the target's
  };
  // An unturned opaque picture that may be drawn without blending: its blit, else not visible.
  SpriteBlit OpaqueBlit(const DrawCommand& command, const SpriteAtlas::Entry& entry, const Target& target) const;
  void FindCovers(const DrawList& list, size_t begin, size_t end, const Target& target);
  bool Covered(const DrawCommand& command, size_t index, const Target& target) const;
  void DrawSprite(const DrawCommand& command, const Target& target);
  void DrawFilled(const DrawCommand& command, const SpriteAtlas::Entry& entry, float height);
  void DrawText(const DrawCommand& command, float height);
  void Prepare(SDL_Texture* texture, const DrawCommand& command, bool viaVertices);

  SDL_Renderer* renderer_;
  SpriteAtlas atlas_;
  TextCache texts_;
  std::set<std::string> reportedUnknown_;
  bool opaqueShortcuts_ = true;
  Shortcuts taken_;
  struct Cover {
    size_t index;
    SDL_FRect dest;
  };
  std::vector<Cover> covers_;  // this range's large opaque pictures, in drawing order
};

}  // namespace platform
