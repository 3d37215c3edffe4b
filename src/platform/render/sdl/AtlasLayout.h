// The atlas before any renderer: the pictures packed onto pages (RGBA32 pixels, which an OpenGL
// renderer takes as they are) and where every sprite sits. Made on any thread; uploading it is
// all that is left for the renderer's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sdl/RgbaImage.h"
#include "platform/render/sdl/SdlHandles.h"

namespace platform {

struct AtlasLayout {
  struct Entry {
    std::string name;
    int page = 0;
    SDL_Rect rect{};  // the picture on its page
    bool opaque = false;  // every pixel of the picture fully opaque
    bool white = false;   // and plain white: a quad of it inside its edges is its tint
    bool hardEdged = false;  // see NamedImage
  };

  int pageSize = 0;              // the largest page side it was packed for
  // The file's bytes when the pages were read from one: the pages are its rows as they lie, not
  // copies (declared first, so it outlives them).
  std::unique_ptr<uint8_t[]> readInto;
  std::vector<SurfacePtr> pages;  // RGBA32
  std::vector<Entry> entries;

  // A picture described twice keeps its last one (with a log line).
  static AtlasLayout Make(const std::vector<NamedImage>& images, int pageSize);
};

}  // namespace platform
