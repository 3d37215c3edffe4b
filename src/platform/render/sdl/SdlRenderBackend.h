// Drawing to a window's renderer. A frame that must be read back later (a screenshot) is drawn
// into an offscreen texture of the list's size and then shown, so it can still be read after the
// window has presented it; every other frame goes straight to the window, saving a full-screen
// copy per frame. With an OpenGL renderer without vsync, a frame that goes straight to the
// window may be handed to the driver and shown when the next frame begins (or FinishPresent is
// called): a software rasteriser's threads fill it while the game works out the next frame.
// Whether that pays is tried on the frames themselves (OverlapChooser).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/BackdropCache.h"
#include "platform/render/sdl/OverlapChooser.h"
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
  ~SdlRenderBackend() override;

  void Present(const DrawList& list) override;
  // Shows the frame handed over last, if it is still waiting (before a loop waits for time to
  // pass, so the frame is not shown late).
  void FinishPresent();
  // Whether frames may wait for the next to be shown (off: each is shown as it is drawn).
  void SetOverlap(bool on) { overlap_ = on && glFlush_ != nullptr; }
  bool MayOverlap() const { return overlap_; }
  // Frames drawn so far that waited for the next to be shown.
  long Overlapped() const { return overlapped_; }
  // Whether the frames presented from now on are kept for Screenshot and ReadPixels (the
  // default); a frame not kept cannot be read back.
  void KeepFrames(bool keep) { keepFrames_ = keep; }
  bool Screenshot(const std::string& pngPath) override;
  // The last frame's pixels; empty before the first Present.
  RgbaImage ReadPixels();
  const SdlDrawer& Drawer() const { return drawer_; }
  const BackdropCache& Backdrop() const { return backdrop_; }

 private:
  void DetectOverlap();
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
  // The driver's flush, which starts its rasteriser on what has been drawn without waiting for
  // it; null where overlapping frames is not known to be safe.
  void (*glFlush_)() = nullptr;
  bool overlap_ = false;
  bool pending_ = false;  // a frame handed over and not yet shown
  OverlapChooser chooser_;
  Uint64 lastPresent_ = 0;  // when the frame before began, on SDL's performance counter
  long overlapped_ = 0;
};

}  // namespace platform
