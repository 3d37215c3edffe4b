// Frames through an offscreen texture onto the window.
#include "platform/render/sdl/SdlRenderBackend.h"

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/sdl/SurfaceConvert.h"

namespace platform {

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const std::vector<SpriteDesc>& sprites,
                                   const std::string& fontPath)
    : renderer_(renderer), text_(std::make_unique<TextRenderer>(fontPath)), drawer_(renderer, sprites, *text_) {
  DetectOverlap();
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const std::vector<NamedImage>& pictures,
                                   const std::string& fontPath)
    : renderer_(renderer), text_(std::make_unique<TextRenderer>(fontPath)), drawer_(renderer, pictures, *text_) {
  DetectOverlap();
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const std::vector<NamedImage>& pictures,
                                   std::unique_ptr<TextRenderer> text)
    : renderer_(renderer), text_(std::move(text)), drawer_(renderer, pictures, *text_) {
  DetectOverlap();
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const AtlasLayout& atlas, std::unique_ptr<TextRenderer> text)
    : renderer_(renderer), text_(std::move(text)), drawer_(renderer, atlas, *text_) {
  DetectOverlap();
}

SdlRenderBackend::~SdlRenderBackend() { FinishPresent(); }

// Only desktop OpenGL without vsync: there a frame is shown by the swap the next frame starts
// with, and its pixels are those drawn. Waiting for vsync there would show every frame one
// refresh later; other renderers (a browser's canvas, the software one) show frames their own way.
void SdlRenderBackend::DetectOverlap() {
#ifndef __EMSCRIPTEN__
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0 ||
      (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0)
    return;
  glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  overlap_ = glFlush_ != nullptr;
#endif
}

void SdlRenderBackend::FinishPresent() {
  if (!pending_) return;
  pending_ = false;
  SDL_RenderPresent(renderer_);
}

bool SdlRenderBackend::EnsureFrame(int width, int height) {
  // The texture is reused until the list's size changes.
  if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
  frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!frame_) {
    Log::Error(std::string("the frame texture could not be made: ") + SDL_GetError());
    return false;
  }
  // The copy to the window replaces pixels and does not blend by the frame's alpha.
  SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  frameWidth_ = width;
  frameHeight_ = height;
  return true;
}

void SdlRenderBackend::Present(const DrawList& list) {
  bool overlap = false;
  if (overlap_) {
    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = lastPresent_ ? static_cast<double>(now - lastPresent_) / static_cast<double>(SDL_GetPerformanceFrequency()) : 0;
    lastPresent_ = now;
    overlap = chooser_.Next(seconds);
  }
  FinishPresent();
  if (list.width <= 0 || list.height <= 0) return;
  if (!keepFrames_) {
    presented_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The list is in its own pixels; a window of another size (mid-resize) is scaled onto.
    bool scaled = w != list.width || h != list.height;
    if (scaled) SDL_RenderSetScale(renderer_, static_cast<float>(w) / static_cast<float>(list.width),
                                   static_cast<float>(h) / static_cast<float>(list.height));
    if (scaled) {
      backdrop_.Drop();
      drawer_.Draw(list);
      SDL_RenderSetScale(renderer_, 1, 1);
    } else {
      backdrop_.Draw(renderer_, drawer_, list);
    }
    if (overlap && SDL_RenderFlush(renderer_) == 0) {
      glFlush_();  // SDL's commands are the driver's now; this sets its rasteriser going
      pending_ = true;
      ++overlapped_;
    } else {
      SDL_RenderPresent(renderer_);
    }
    return;
  }
  if (!EnsureFrame(list.width, list.height)) return;
  SDL_SetRenderTarget(renderer_, frame_.get());
  backdrop_.Drop();  // a kept frame is drawn whole, as the screenshot's reference
  drawer_.Draw(list);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);  // stretched if the window changed size meanwhile
  SDL_RenderPresent(renderer_);
  presented_ = true;
}

SurfacePtr SdlRenderBackend::ReadFrame(Uint32 format) {
  if (!presented_ || !frame_) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32, format));
  if (!s) return nullptr;
  // SDL reads pixels from the current target, so the frame is bound for the read and released
  // before the result is checked, which covers the failure path too.
  SDL_SetRenderTarget(renderer_, frame_.get());
  int rc = SDL_RenderReadPixels(renderer_, nullptr, format, s->pixels, s->pitch);
  SDL_SetRenderTarget(renderer_, nullptr);
  if (rc != 0) {
    Log::Warning(std::string("the last frame could not be read back: ") + SDL_GetError());
    return nullptr;
  }
  return s;
}

bool SdlRenderBackend::Screenshot(const std::string& pngPath) {
  // RGBA32 means bytes in the order R, G, B, A on either endianness.
  SurfacePtr s = ReadFrame(SDL_PIXELFORMAT_RGBA32);
  return SavePng(s.get(), pngPath);
}

RgbaImage SdlRenderBackend::ReadPixels() {
  SurfacePtr s = ReadFrame(SDL_PIXELFORMAT_RGBA32);
  return ImageFromSurface(s.get());
}

}  // namespace platform
