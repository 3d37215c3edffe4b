// The browser's font: the packed data holds DejaVu Sans Bold where the desktop finds it.
#include "platform/render/sdl/FontLookup.h"

namespace platform {

std::string FindFontFile(const std::string&, const std::string& fallback) { return fallback; }

const std::string& GameFontFile() {
  static const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  return file;
}

}  // namespace platform
