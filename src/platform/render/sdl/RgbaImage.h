// A plain picture in memory: 8-bit RGBA with straight alpha, top row first (SDL's RGBA32 order),
// so generated sprites can be made and checked without any window or renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  RgbaImage() = default;
  RgbaImage(int w, int h)
      : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

  bool Empty() const { return width == 0 || height == 0; }
  uint8_t* At(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4; }
  const uint8_t* At(int x, int y) const {
    return pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  }
  void Set(int x, int y, Color c) {
    uint8_t* p = At(x, y);
    p[0] = ToByte(c.r); p[1] = ToByte(c.g); p[2] = ToByte(c.b); p[3] = ToByte(c.a);
  }
  Color Get(int x, int y) const {
    const uint8_t* p = At(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  static uint8_t ToByte(float v) { return v > 0 ? static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f) : 0; }  // NaN -> 0
};

struct NamedImage {
  std::string name;
  RgbaImage image;
  bool hardEdged = false;  // a Rect: drawn as a filled quad of its colour, not from the picture
};

}  // namespace platform
