// Strings to pictures with SDL_ttf: one font file at any pixel size, an optional outline drawn
// behind the letters, several lines aligned left, centred or right.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/sdl/SdlHandles.h"

namespace platform {

class TextRenderer {
 public:
  // DejaVu Sans Bold as fontconfig finds it.
  static const std::string& DefaultFont();

  struct Style {
    int pixelSize = 32;
    Color fill{1, 1, 1, 1};
    Color outline{0, 0, 0, 1};
    int outlineWidth = 0;
    TextAlign align = TextAlign::Center;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at '\n'
  };

  // Throws ContentError naming the file when the font cannot be opened (the program then
  // exits with status 2).
  explicit TextRenderer(std::string fontPath = DefaultFont());
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // A 32-bit surface with alpha, outline included in its size (RGBA32 when outlined, else the
  // font library's own order); null for empty text or a render failure.
  SurfacePtr Render(const std::string& text, const Style& style);

  static constexpr int MAX_PIXEL_SIZE = 512;
  // The style a text command is drawn in: the drawer's and the layout checks' one reading of it.
  static Style StyleOf(const DrawCommand& c);

 private:
  TTF_Font* Font(int pixelSize, int outline);
  SurfacePtr RenderLayer(const std::string& text, int pixelSize, int outline, Color color, TextAlign align, int wrap);

  std::string fontPath_;
  std::map<std::pair<int, int>, FontPtr> fonts_;  // (size, outline)
};

}  // namespace platform
