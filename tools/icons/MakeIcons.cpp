// Build step: renders the game's icon (assets/icon.json) into the hicolor theme's PNG sizes and
// a scalable SVG, so no icon picture is ever kept in the repository.
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/ContentError.h"
#include "platform/render/sdl/IconArt.h"
#include "platform/render/sdl/SurfaceConvert.h"

namespace fs = std::filesystem;
using platform::IconArt;

namespace {

bool WritePng(const IconArt& art, int pixels, const fs::path& file) {
  platform::SurfacePtr s = platform::SurfaceFromImage(art.Render(pixels));
  // The null test comes first so that a failed conversion never reaches IMG_SavePNG, which returns
  // 0 on success. Both failures share one message.
  if (!s || IMG_SavePNG(s.get(), file.c_str()) != 0) {
    std::fprintf(stderr, "strikebar-icons: cannot write %s: %s\n", file.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON_JSON OUTPUT_DIR  (writes NxN/strikebar.png and scalable/strikebar.svg)\n", argv[0]);
    return 1;
  }
  try {
    IconArt art = IconArt::Read(argv[1]);
    fs::path out = argv[2];
    // Each size is rendered afresh from the art, so 64 gives OUTPUT_DIR/64x64/strikebar.png. The
    // first failure ends the run with 1 and leaves the sizes already written on disk.
    for (int size : {64, 128, 192, 256, 512}) {
      fs::path dir = out / (std::to_string(size) + "x" + std::to_string(size));
      fs::create_directories(dir);
      if (!WritePng(art, size, dir / "strikebar.png")) return 1;
    }
    // ofstream creates a file but not its parent folders, so the directory has to exist first.
    fs::create_directories(out / "scalable");
    std::ofstream svg(out / "scalable" / "strikebar.svg");
    svg << art.Svg();
    // A failed open also lands here, because inserting into a failed stream does nothing and keeps
    // the error state.
    if (!svg) {
      std::fprintf(stderr, "strikebar-icons: cannot write %s\n", (out / "scalable" / "strikebar.svg").c_str());
      return 1;
    }
  } catch (const platform::ContentError& e) {
    // A ContentError exits with 2, while usage and output failures exit with 1.
    std::fprintf(stderr, "strikebar-icons: %s\n", e.what());
    return 2;
  } catch (const fs::filesystem_error& e) {
    std::fprintf(stderr, "strikebar-icons: %s\n", e.what());
    return 1;
  }
  return 0;
}
