// Drawing without any display: a DrawList is drawn by SDL's software renderer into a memory
// surface, which can be read back or saved as PNG. Used by headless runs for screenshots, by
// tests and by benchmarks; it needs no SDL video initialisation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteDesc.h"
#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SdlDrawer.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/TextRenderer.h"

namespace platform {

class SoftwareRenderTarget : public RenderBackend {
 public:
  // Throws ContentError when the font cannot be opened.
  explicit SoftwareRenderTarget(const std::vector<SpriteDesc>& sprites, int width = 1280, int height = 720,
                                const std::string& fontPath = TextRenderer::DefaultFont());
  // Ready-made pictures instead of catalogue descriptions (tests, benchmarks).
  explicit SoftwareRenderTarget(const std::vector<NamedImage>& pictures, int width = 1280, int height = 720,
                                const std::string& fontPath = TextRenderer::DefaultFont());
  ~SoftwareRenderTarget() override;

  // A list of another size than the target is scaled to fit it.
  void Present(const DrawList& list) override;
  bool Screenshot(const std::string& pngPath) override;

  // The pixels of the last frame; null before the first Present.
  const SDL_Surface* Surface() const { return presented_ ? surface_.get() : nullptr; }
  RgbaImage ReadPixels() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  const SdlDrawer* Drawer() const { return drawer_.get(); }
  SdlDrawer* Drawer() { return drawer_.get(); }

 private:
  template <class Sprites>
  void Build(const Sprites& sprites);

  int width_, height_;
  TextRenderer text_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<SdlDrawer> drawer_;
  bool presented_ = false;
};

}  // namespace platform
