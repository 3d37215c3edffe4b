// A memory surface with SDL's software renderer behind it.
#include "platform/render/sdl/SoftwareRenderTarget.h"

#include "platform/core/Log.h"
#include "platform/render/sdl/SurfaceConvert.h"

namespace platform {

// Draws lists into a memory surface through SDL's software renderer, so that frames can be read
// back or saved. Both constructors replace a width or height of zero or less by 1280 or 720 and
// pass their sprites to Build, which makes the surface, the renderer and the drawer in that order,
// each needing the one before. If the renderer cannot be made there is no drawer: Present then
// does nothing, Surface stays null, and Screenshot returns false.
SoftwareRenderTarget::SoftwareRenderTarget(const std::vector<SpriteDesc>& sprites, int width, int height,
                                           const std::string& fontPath)
    : width_(width > 0 ? width : 1280), height_(height > 0 ? height : 720), text_(fontPath) {
  Build(sprites);
}

SoftwareRenderTarget::SoftwareRenderTarget(const std::vector<NamedImage>& pictures, int width, int height,
                                           const std::string& fontPath)
    : width_(width > 0 ? width : 1280), height_(height > 0 ? height : 720), text_(fontPath) {
  Build(pictures);
}

template <class Sprites>
void SoftwareRenderTarget::Build(const Sprites& sprites) {
  // The textures' own format: SDL's software blitters are much slower across formats.
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    Log::Error(std::string("the software drawing target could not be made: ") + SDL_GetError());
    return;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the drawer is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  drawer_ = std::make_unique<SdlDrawer>(renderer_.get(), sprites, text_);
}

SoftwareRenderTarget::~SoftwareRenderTarget() {
  drawer_.reset();  // its textures belong to the renderer
  // The renderer draws into surface_, which is still alive here because members are destroyed
  // after this body.
  renderer_.reset();
}

void SoftwareRenderTarget::Present(const DrawList& list) {
  if (!drawer_) return;
  // Each axis has its own scale, so a list of other proportions is stretched: 640 by 720 on a 1280
  // by 720 target gives 2 and 1.
  float sx = list.width > 0 ? static_cast<float>(width_) / static_cast<float>(list.width) : 1;
  float sy = list.height > 0 ? static_cast<float>(height_) / static_cast<float>(list.height) : 1;
  SDL_RenderSetScale(renderer_.get(), sx, sy);
  drawer_->Draw(list);
  SDL_RenderPresent(renderer_.get());
  presented_ = true;
}

bool SoftwareRenderTarget::Screenshot(const std::string& pngPath) { return SavePng(Surface(), pngPath); }

RgbaImage SoftwareRenderTarget::ReadPixels() const { return ImageFromSurface(Surface()); }

}  // namespace platform
