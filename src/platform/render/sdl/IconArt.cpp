// Reading and rasterising the icon's layers.
#include "platform/render/sdl/IconArt.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/render/SpriteFileReader.h"
#include "platform/render/sdl/ShapeRasterizer.h"

namespace platform {
namespace {

// Straight-alpha "over".
void Blend(uint8_t* dst, Color src) {
  // The old alpha is read before the pixel is written. Half-transparent white over opaque black
  // gives a = 1 and a colour of 0.5, stored as 128.
  float da = dst[3] / 255.0f, sa = Clamp01(src.a);
  float a = sa + da * (1 - sa);
  // Both sides are fully transparent here, and the mix below would divide by zero.
  if (a <= 0) return;
  auto mix = [&](float s, uint8_t d) { return (s * sa + (d / 255.0f) * da * (1 - sa)) / a; };
  dst[0] = RgbaImage::ToByte(mix(src.r, dst[0]));
  dst[1] = RgbaImage::ToByte(mix(src.g, dst[1]));
  dst[2] = RgbaImage::ToByte(mix(src.b, dst[2]));
  dst[3] = RgbaImage::ToByte(a);
}

// Borrows the sprite catalogue's reader by wrapping the layer as a catalogue of one sprite, so the
// keys are checked in one place.
IconLayer ReadLayer(const std::string& path, const nlohmann::json& layer, size_t index) {
  std::string where = "/layers/" + std::to_string(index);
  if (!layer.is_object()) throw ContentError(path, where, "an object with \"kind\" and \"at\"");
  // A missing "at" becomes null and fails the array test below.
  const auto& at = layer.value("at", nlohmann::json());
  if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
    throw ContentError(path, where + "/at", "[x, y], the layer's centre in canvas pixels");
  nlohmann::json desc = layer;
  // "at" is taken out and a generated name put in, replacing a name the layer may have had.
  desc.erase("at");
  desc["name"] = "layer" + std::to_string(index);
  SpriteFileReader reader(path);
  try {
    reader.Read({{"sprites", nlohmann::json::array({desc})}});
  } catch (const ContentError& e) {
    std::string inner = e.JsonPath();
    // Turns the reader's path back into the icon file's: for layer 2, "/sprites/0/fill" becomes
    // "/layers/2/fill".
    const std::string prefix = "/sprites/0";
    if (inner.rfind(prefix, 0) == 0) inner = inner.substr(prefix.size());
    throw ContentError(path, where + (inner == "/" ? "" : inner), e.Expected());
  }
  IconLayer l{reader.Sprites().at(0), {at[0].get<float>(), at[1].get<float>()}};
  SpriteShape k = l.shape.shape;
  if (k == SpriteShape::Word || k == SpriteShape::Cross || k == SpriteShape::Check)
    throw ContentError(path, where + "/kind", "a filled shape (not word, cross or check)");
  return l;
}

}  // namespace

IconArt IconArt::Read(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ContentError(path, "", "a readable icon file");
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so is
  // reported by the next check.
  nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (!root.is_object() || !root.contains("layers") || !root["layers"].is_array())
    throw ContentError(path, "", "an object {\"size\": N, \"layers\": [...]}");
  IconArt art;
  const auto& size = root.value("size", nlohmann::json(256));
  // The lower limit also keeps Render() from dividing by zero.
  if (!size.is_number() || size.get<float>() < 1 || size.get<float>() > 4096)
    throw ContentError(path, "/size", "the canvas side in pixels, 1 to 4096");
  art.size = size.get<float>();
  for (size_t i = 0; i < root["layers"].size(); ++i) art.layers.push_back(ReadLayer(path, root["layers"][i], i));
  return art;
}

RgbaImage IconArt::Render(int pixels) const {
  RgbaImage out(pixels, pixels);
  // A 256 canvas drawn at 64 pixels gives k = 0.25, so a layer 100 wide becomes 25 and an outline
  // of 8 becomes 2.
  float k = static_cast<float>(pixels) / size;
  for (const IconLayer& l : layers) {
    SpriteDesc d = l.shape;
    // At least one pixel, so a small layer does not round away to nothing.
    d.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(d.width) * k)));
    d.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(d.height) * k)));
    d.outlineWidth *= k;
    d.cornerRadius *= k;
    d.thickness *= k;
    RgbaImage shape = ShapeRasterizer::Rasterize(d);
    // From centre to left edge: at.x 128 with k = 0.25 and width 25 gives 32 - 12.5 = 19.5,
    // rounded to 20.
    int left = static_cast<int>(std::lround(l.at.x * k - static_cast<float>(d.width) / 2));
    int top = static_cast<int>(std::lround(l.at.y * k - static_cast<float>(d.height) / 2));
    for (int y = 0; y < shape.height; ++y)
      for (int x = 0; x < shape.width; ++x) {
        int ox = left + x, oy = top + y;
        // Layers may hang over the canvas edge; the part outside is skipped.
        if (ox >= 0 && oy >= 0 && ox < pixels && oy < pixels) Blend(out.At(ox, oy), shape.Get(x, y));
      }
  }
  return out;
}

}  // namespace platform
