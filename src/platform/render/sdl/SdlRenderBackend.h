// Drawing to a window's renderer. A frame that must be read back later (a screenshot) is drawn
// into an offscreen texture of the list's size and then shown, so it can still be read after the
// window has presented it; every other frame goes straight to the window, saving a full-screen
// copy per frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/BackdropCache.h"
#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SdlDrawer.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

class SdlRenderBackend : public RenderBackend {
 public:
  // The renderer is borrowed and must outlive the backend. Throws ContentError when the font
  // cannot be opened.
  SdlRenderBackend(SDL_Renderer* renderer, const std::vector<SpriteDesc>& sprites,
                   const std::string& fontPath = TextRenderer::DefaultFont());
  // Ready-made pictures instead of catalogue descriptions (tests, benchmarks).
  SdlRenderBackend(SDL_Renderer* renderer, const std::vector<NamedImage>& pictures,
                   const std::string& fontPath = TextRenderer::DefaultFont());
  // Pictures made with this font, which the backend keeps.
  SdlRenderBackend(SDL_Renderer* renderer, const std::vector<NamedImage>& pictures, std::unique_ptr<TextRenderer> text);
  // An atlas packed beforehand (it must fit the renderer: SpriteAtlas::Fits), with its font.
  SdlRenderBackend(SDL_Renderer* renderer, const AtlasLayout& atlas, std::unique_ptr<TextRenderer> text);
  ~SdlRenderBackend() override = default;

  void Present(const DrawList& list) override;
  // Whether the frames presented from now on are kept for Screenshot and ReadPixels (the
  // default); a frame not kept cannot be read back.
  void KeepFrames(bool keep) { keepFrames_ = keep; }
  bool Screenshot(const std::string& pngPath) override;
  // The last frame's pixels; empty before the first Present.
  RgbaImage ReadPixels();
  const SdlDrawer& Drawer() const { return drawer_; }
  const BackdropCache& Backdrop() const { return backdrop_; }

 private:
  bool EnsureFrame(int width, int height);
  SurfacePtr ReadFrame(Uint32 format);

  SDL_Renderer* renderer_;
  std::unique_ptr<TextRenderer> text_;
  SdlDrawer drawer_;
  BackdropCache backdrop_;  // frames straight to the window, at the list's size
  TexturePtr frame_;
  int frameWidth_ = 0, frameHeight_ = 0;
  bool presented_ = false;  // a kept frame is there to read
  bool keepFrames_ = true;
};

}  // namespace platform
