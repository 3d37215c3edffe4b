// Where a draw command lands on an SDL target (y down) and which part of its picture it shows:
// the y flip, rotation sense, mirroring and partial fills, kept free of any renderer so the
// rules can be checked directly.
#pragma once

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

struct SpriteBlit {
  bool visible = false;
  SDL_Rect source{};   // on the atlas page
  SDL_FRect dest{};    // on the target, before rotation
  double angle = 0;    // clockwise degrees, as SDL rotates
  SDL_FPoint pivot{};  // the command's centre, relative to dest's top-left
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// A command with an infinite or NaN position, size or angle is not drawn at all.
bool HasFiniteGeometry(const DrawCommand& command);

// The plain and linear-fill cases (none, horizontal, vertical).
SpriteBlit ComputeBlit(const DrawCommand& command, const SDL_Rect& picture, float targetHeight);

// Whether every pixel an unturned blit can touch on a target of this size samples its picture
// at least half a texel inside the picture's edge, so linear filtering never reaches the
// transparent margin around it: an opaque picture then gives opaque pixels everywhere it lands
// and may be drawn without blending, to the same result.
bool SamplesInside(const SpriteBlit& blit, int targetWidth, int targetHeight);

// Whether an unturned blit surely writes every pixel centred in [x0, x1] x [y0, y1] (y down).
bool SurelyCovers(const SpriteBlit& blit, double x0, double y0, double x1, double y1);

// A triangle fan for a radial fill: from the top, clockwise, covering fillAmount of the turn.
// Texture coordinates are normalised to the page. Empty when nothing is shown.
std::vector<SDL_Vertex> RadialFan(const DrawCommand& command, const SDL_Rect& picture, int pageWidth, int pageHeight,
                                  float targetHeight, SDL_Color color);

// The destination of a text picture of this size, aligned inside the command's quad.
SDL_FRect TextDest(const DrawCommand& command, int width, int height, float targetHeight);

}  // namespace platform
