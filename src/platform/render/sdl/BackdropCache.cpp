// Keeping the still leading commands of a frame in a texture.
#include "platform/render/sdl/BackdropCache.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

double ScreenArea(const DrawCommand& c, int width, int height) {
  double w = std::fabs(c.size.x), h = std::fabs(c.size.y);
  double r = static_cast<double>(c.rotation) * 3.14159265358979 / 180;
  double bw = std::fabs(w * std::cos(r)) + std::fabs(h * std::sin(r));
  double bh = std::fabs(w * std::sin(r)) + std::fabs(h * std::cos(r));
  if (!(bw > 0) || !(bh > 0)) return 0;
  double x0 = std::max(0.0, c.center.x - bw / 2), x1 = std::min<double>(width, c.center.x + bw / 2);
  double y0 = std::max(0.0, c.center.y - bh / 2), y1 = std::min<double>(height, c.center.y + bh / 2);
  if (!(x1 > x0) || !(y1 > y0)) return 0;
  return (x1 - x0) * (y1 - y0) * (w * h) / (bw * bh);
}

void BackdropCache::Drop() {
  haveLast_ = false;
  lastShared_ = 0;
  cached_ = 0;
}

void BackdropCache::Draw(SDL_Renderer* renderer, SdlDrawer& drawer, const DrawList& list) {
  size_t shared = 0;
  if (haveLast_ && last_.width == list.width && last_.height == list.height && last_.clearColor == list.clearColor) {
    size_t n = std::min(last_.commands.size(), list.commands.size());
    while (shared < n && last_.commands[shared] == list.commands[shared]) ++shared;
  }
  if (shared < cached_) cached_ = 0;  // something the texture holds has moved
  // What has stood still for two frames is likely to stay: worth a texture when it is large.
  if (shared > cached_ && shared == lastShared_) {
    double area = 0;
    for (size_t i = 0; i < shared; ++i) area += ScreenArea(list.commands[i], list.width, list.height);
    if (area >= MIN_SCREENS * list.width * list.height && Fill(renderer, drawer, list, shared)) cached_ = shared;
  }
  if (cached_ > 0) {
    SDL_RenderCopy(renderer, texture_.get(), nullptr, nullptr);
  } else {
    drawer.Clear(list);
  }
  drawer.DrawRange(list, cached_, list.commands.size());
  drawer.EndFrame();
  lastShared_ = shared;
  last_ = list;
  haveLast_ = true;
}

bool BackdropCache::Fill(SDL_Renderer* renderer, SdlDrawer& drawer, const DrawList& list, size_t count) {
  if (!texture_ || textureWidth_ != list.width || textureHeight_ != list.height) {
    texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, list.width,
                                     list.height));
    if (!texture_) {
      Log::Warning(std::string("no texture for the still backdrop; drawing it every frame: ") + SDL_GetError());
      textureWidth_ = textureHeight_ = 0;
      return false;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);  // a plain copy, alpha and all
    // Copied pixel for pixel, so filtering would give the same texels at a software
    // rasteriser's cost of four reads each.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    textureWidth_ = list.width;
    textureHeight_ = list.height;
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, texture_.get()) != 0) return false;
  drawer.Clear(list);
  drawer.DrawRange(list, 0, count);
  SDL_SetRenderTarget(renderer, target);
  return true;
}

}  // namespace platform
