// Copies a window-sized target texture onto the window with the OpenGL driver's framebuffer
// blit instead of a textured quad. A software rasteriser shades a quad pixel by pixel through
// its general shader path; the blit is a plain copy of rows. Only for SDL's "opengl" renderer;
// anywhere else (or when the blit cannot be set up) Available() is false and the caller copies
// as usual.
#pragma once

#include <SDL2/SDL.h>

namespace platform {

class TargetBlit {
 public:
  // `texture` must be a render target of `renderer`, width x height.
  TargetBlit(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);
  ~TargetBlit();
  TargetBlit(const TargetBlit&) = delete;
  TargetBlit& operator=(const TargetBlit&) = delete;

  bool Available() const { return framebuffer_ != 0; }
  // The whole texture onto the window (the renderer's target must be the window, unscaled);
  // false when it did not happen, and then nothing was drawn.
  bool CopyToWindow();

 private:
  struct Gl;
  SDL_Renderer* renderer_;
  Gl* gl_ = nullptr;
  unsigned framebuffer_ = 0;
  int width_, height_;
};

}  // namespace platform
