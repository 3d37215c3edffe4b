// Moving pictures between plain RGBA images and SDL surfaces.
#pragma once

#include <string>

#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SdlHandles.h"

namespace platform {

// A new RGBA32 surface holding a copy of the image; null for an empty image.
SurfacePtr SurfaceFromImage(const RgbaImage& image);
// Any surface, converted to straight-alpha RGBA; empty for null.
RgbaImage ImageFromSurface(const SDL_Surface* surface);
// A texture of the surface, in ARGB8888: the format every SDL renderer handles natively (the
// software renderer's blitters are several times slower across mixed formats).
TexturePtr TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
// Writes the surface as an opaque PNG; false with a log line naming the path on failure.
bool SavePng(const SDL_Surface* surface, const std::string& path);

}  // namespace platform
