// Screen size lookup through the input system.
#include "platform/render/ScreenSize.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// An inset may take at most just under half of its side, so the safe area keeps a size.
float Inset(float v, float side) {
  if (!std::isfinite(v) || v < 0) return 0;
  return std::min(v, side * 0.45f);
}

}  // namespace

ScreenSize ScreenSize::Of(const World& world) {
  const Input* input = world.GetSystem<Input>();
  if (!input) return {};
  ScreenSize s;
  s.width = input->Width();
  s.height = input->Height();
  float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  Input::SafeInsets in = input->Safe();
  s.safe = {{Inset(in.left, w), Inset(in.bottom, h)}, {w - Inset(in.right, w), h - Inset(in.top, h)}};
  return s;
}

}  // namespace platform
