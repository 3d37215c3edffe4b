// Copies between RgbaImage and SDL_Surface through SDL's own pixel conversion.
#include "platform/render/sdl/SurfaceConvert.h"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/core/Log.h"

namespace platform {

// Copies pictures between plain RGBA images, SDL surfaces, textures and PNG files. The results are
// new objects that the caller owns and that do not share pixels with the input. A missing input is
// answered with null, an empty image or false, so a failed step can be passed straight on to the
// next.
SurfacePtr SurfaceFromImage(const RgbaImage& image) {
  if (image.Empty()) return nullptr;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) return nullptr;
  SDL_LockSurface(s.get());
  // Rows are copied one at a time because a surface's pitch may be larger than its width times 4.
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch), image.At(0, y), row);
  SDL_UnlockSurface(s.get());
  return s;
}

RgbaImage ImageFromSurface(const SDL_Surface* surface) {
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  RgbaImage image(surface->w, surface->h);
  // The image's rows are packed without gaps, hence the target pitch of width times 4.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface->w * 4);
  return image;
}

TexturePtr TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface));
  // The converted copy is needed only until the texture exists, since SDL copies the pixels into
  // it.
  SurfacePtr native(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
  return TexturePtr(native ? SDL_CreateTextureFromSurface(renderer, native.get()) : nullptr);
}

bool SavePng(const SDL_Surface* surface, const std::string& path) {
  if (!surface) {
    Log::Warning("screenshot " + path + " was not written: there is no frame yet");
    return false;
  }
  // RGB24 has no alpha, so the file is opaque whatever alpha the frame holds. The cast only
  // satisfies SDL's signature; the conversion writes to a new surface.
  SurfacePtr opaque(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_RGB24, 0));
  if (!opaque || IMG_SavePNG(opaque.get(), path.c_str()) != 0) {
    Log::Warning("screenshot " + path + " could not be written: " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
