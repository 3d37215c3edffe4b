// The framebuffer blit behind SDL's OpenGL renderer.
#include "platform/render/sdl/TargetBlit.h"

#include <SDL2/SDL_opengl.h>

#include <cstring>

namespace platform {

// Wraps a render target's GL texture in a framebuffer object once, in the constructor, and reads
// from it on each CopyToWindow. framebuffer_ is the one sign of success: it is set last, so any
// earlier return leaves it 0, CopyToWindow refuses, and the destructor only frees the function
// table. These GL calls bypass SDL's own queue and state tracking, so SDL's pending drawing is
// flushed before them and the read binding and scissor state are put back after them.
struct TargetBlit::Gl {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  void(APIENTRY* getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
  void(APIENTRY* enable)(GLenum) = nullptr;
  void(APIENTRY* disable)(GLenum) = nullptr;

  bool Load() {
    auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(get("glGenFramebuffers"));
    deleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(get("glDeleteFramebuffers"));
    bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(get("glBindFramebuffer"));
    framebufferTexture2D = reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(get("glFramebufferTexture2D"));
    checkFramebufferStatus = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(get("glCheckFramebufferStatus"));
    blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(get("glBlitFramebuffer"));
    getIntegerv = reinterpret_cast<decltype(getIntegerv)>(get("glGetIntegerv"));
    isEnabled = reinterpret_cast<decltype(isEnabled)>(get("glIsEnabled"));
    enable = reinterpret_cast<decltype(enable)>(get("glEnable"));
    disable = reinterpret_cast<decltype(disable)>(get("glDisable"));
    return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D && checkFramebufferStatus &&
           blitFramebuffer && getIntegerv && isEnabled && enable && disable;
  }
};

TargetBlit::TargetBlit(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
  SDL_RendererInfo info{};
  if (!renderer || !texture || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strcmp(info.name, "opengl") != 0)
    return;
  // A driver hands out entry points it does not implement; the extension says they are real.
  if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
  gl_ = new Gl;
  if (!gl_->Load()) return;
  SDL_RenderFlush(renderer);
  // The texture's own name, as SDL binds it.
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  GLint name = 0, read = 0;
  // Must run between SDL's bind and unbind: the query reports whatever texture is bound at that
  // moment. A result of 0 means nothing is bound to GL_TEXTURE_2D, so there is nothing to attach.
  gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &name);
  SDL_GL_UnbindTexture(texture);
  if (name == 0) return;
  gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  GLuint fb = 0;
  gl_->genFramebuffers(1, &fb);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, fb);
  gl_->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(name), 0);
  bool complete = gl_->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Restored before the result is acted on, so success and failure both leave SDL's read binding
  // as it was.
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  if (!complete) {
    gl_->deleteFramebuffers(1, &fb);
    return;
  }
  framebuffer_ = fb;
}

TargetBlit::~TargetBlit() {
  // Deleting the framebuffer needs a current GL context, which may already be gone at this point.
  if (framebuffer_ && SDL_GL_GetCurrentContext()) {
    SDL_RenderFlush(renderer_);
    GLuint fb = framebuffer_;
    gl_->deleteFramebuffers(1, &fb);
  }
  delete gl_;
}

bool TargetBlit::CopyToWindow() {
  if (!framebuffer_) return false;
  SDL_RenderFlush(renderer_);
  GLint read = 0, draw = 0;
  gl_->getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl_->getIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  if (draw != 0) return false;  // only onto the window
  // The scissor test also clips framebuffer blits, so a clip rectangle left on would cut the copy
  // short.
  bool scissor = gl_->isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  if (scissor) gl_->disable(GL_SCISSOR_TEST);
  // The destination's y runs from height_ down to 0: at a height of 720, source row 0 lands in
  // window row 719, the top one in GL's bottom-up count. Both rectangles have the same size, so no
  // pixel is scaled.
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // A target texture holds its top row first, the window its bottom row: flipped on the way.
  gl_->blitFramebuffer(0, 0, width_, height_, 0, height_, width_, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  if (scissor) gl_->enable(GL_SCISSOR_TEST);
  return true;
}

}  // namespace platform
