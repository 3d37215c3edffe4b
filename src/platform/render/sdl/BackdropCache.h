// The leading commands of a frame that stood still since the last one (the sky and the arena's
// backdrop, most frames) are drawn once into a texture and copied from it while they stay the
// same: a fill-bound renderer then writes one screen for them instead of one for each layer.
// The picture is the same: the texture is the same renderer's, cleared and drawn the same way.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlDrawer.h"
#include "platform/render/sdl/SdlHandles.h"

namespace platform {

class BackdropCache {
 public:
  // Below this many screens of area the leading commands are drawn as they come.
  static constexpr double MIN_SCREENS = 1.5;

  // Draws the list onto the renderer's current target, which must be the list's size
  // (no render scale).
  void Draw(SDL_Renderer* renderer, SdlDrawer& drawer, const DrawList& list);
  // Forgets the texture and the last frame (a frame drawn another way came between).
  void Drop();
  // How many leading commands the last frame took from the texture (0: none).
  size_t CachedCount() const { return cached_; }

 private:
  bool Fill(SDL_Renderer* renderer, SdlDrawer& drawer, const DrawList& list, size_t count);

  DrawList last_;           // the last frame's list, to find what stood still
  bool haveLast_ = false;
  size_t lastShared_ = 0;   // how many it shared with the frame before
  TexturePtr texture_;
  int textureWidth_ = 0, textureHeight_ = 0;
  size_t cached_ = 0;       // leading commands the texture holds
};

// The screen area of a command's quad, clipped to the list's screen by its bounding box.
double ScreenArea(const DrawCommand& c, int width, int height);

}  // namespace platform
