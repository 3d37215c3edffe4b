// Outlined text through SDL_ttf: the outline pass first, the letters blended on top.
#include "platform/render/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/render/sdl/FontLookup.h"

namespace platform {
namespace {

// Render draws a string as one or two layers, and RenderLayer takes a font from Font, draws the
// glyphs and converts them to RGBA32. Font keeps open fonts by size and outline for the whole life
// of the renderer. The constructor starts SDL_ttf and the destructor stops it, so a font is usable
// only in between.
SDL_Color ToSdl(Color c) {
  // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped,
  // and NaN gives 0 because it fails v > 0.
  auto b = [](float v) { return static_cast<Uint8>(v > 0 ? (v >= 1 ? 255 : v * 255.0f + 0.5f) : 0); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

}  // namespace

const std::string& TextRenderer::DefaultFont() { return GameFontFile(); }

TextRenderer::TextRenderer(std::string fontPath) : fontPath_(std::move(fontPath)) {
  if (TTF_Init() != 0) throw ContentError(fontPath_, "", std::string("a usable font library: ") + TTF_GetError());
  if (!Font(32, 0)) {
    // The message is copied before the shutdown calls can disturb it. A constructor that throws
    // gets no destructor call, so the library must be closed here.
    std::string why = TTF_GetError();
    fonts_.clear();
    TTF_Quit();
    throw ContentError(fontPath_, "", "a readable TrueType font (DejaVu Sans Bold, Debian package fonts-dejavu-core); " + why);
  }
}

TextRenderer::~TextRenderer() {
  // Fonts have to be closed while SDL_ttf is still running; left to the member's own destructor
  // they would close after TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, int outline) {
  auto key = std::make_pair(pixelSize, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  // Clearing closes fonts handed out earlier, so a pointer from Font must not be held across
  // another call to it.
  if (fonts_.size() >= 64) fonts_.clear();  // sizes animated by the UI must not pile up
  FontPtr font(TTF_OpenFont(fontPath_.c_str(), pixelSize));
  if (!font) return nullptr;
  TTF_SetFontOutline(font.get(), outline);
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_Font* raw = font.get();
  fonts_.emplace(key, std::move(font));
  return raw;
}

SurfacePtr TextRenderer::RenderLayer(const std::string& text, int pixelSize, int outline, Color color, TextAlign align,
                                     int wrap) {
  TTF_Font* font = Font(pixelSize, outline);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, WrappedAlign(align));
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(color), static_cast<Uint32>(std::max(wrap, 0))));
}

SurfacePtr TextRenderer::Render(const std::string& text, const Style& style) {
  if (text.empty()) return nullptr;
  int size = std::clamp(style.pixelSize, 1, MAX_PIXEL_SIZE);
  int outline = std::clamp(style.outlineWidth, 0, size);
  SurfacePtr fill = RenderLayer(text, size, 0, style.fill, style.align, style.wrapWidth);
  if (!fill) {
    Log::Warning(std::string("text '") + text + "' could not be drawn: " + TTF_GetError());
    return nullptr;
  }
  // Plain words stay in the font library's order, which a texture takes as it is; each
  // conversion is a copy of every pixel, and a changing label pays them every frame.
  if (outline == 0 || style.outline.a <= 0) return fill;
  // The outlined glyphs are wider by the outline on each side: the same words to a line.
  int backWrap = style.wrapWidth > 0 ? style.wrapWidth + 2 * outline : 0;
  SurfacePtr glyphs = RenderLayer(text, size, outline, style.outline, style.align, backWrap);
  if (!glyphs) return fill;
  SurfacePtr back(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0));
  SurfacePtr front(SDL_ConvertSurfaceFormat(fill.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!back || !front) return fill;
  // The outlined glyphs are `outline` pixels larger on every side than the plain ones.
  SDL_SetSurfaceBlendMode(front.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect at{outline, outline, front->w, front->h};
  SDL_BlitSurface(front.get(), nullptr, back.get(), &at);
  return back;
}

TextRenderer::Style TextRenderer::StyleOf(const DrawCommand& c) {
  Style style;
  style.pixelSize = static_cast<int>(std::lround(Clamp(c.fontSize, 1, MAX_PIXEL_SIZE)));
  style.fill = c.tint;
  style.outline = c.outlineColor;
  style.outlineWidth = static_cast<int>(std::lround(Clamp(c.outlineWidth, 0, 64)));
  style.align = c.align;
  style.wrapWidth = c.wrapWidth > 0 ? static_cast<int>(std::lround(std::min(c.wrapWidth, 16384.0f))) : 0;
  return style;
}

}  // namespace platform
