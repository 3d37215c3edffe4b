// The house ads' geometry, scaled from a 360-point short side.
#include "platform/ads/AdLayout.h"

#include <algorithm>

#include "platform/render/Rect.h"
#include "platform/render/ScreenSize.h"

namespace platform {

// Turns a screen size and safe area into pixel rectangles for the ads. The shorter overloads both
// end in the one taking a Rect, which clamps each side to at least 1 and derives the card from the
// safe area and the card's contents from the card. Banner then places a strip using the stored
// safe area and unit.
AdLayout AdLayout::For(int width, int height) {
  float w = static_cast<float>(std::max(width, 1));
  float h = static_cast<float>(std::max(height, 1));
  return For(width, height, Rect{{0, 0}, {w, h}});
}

AdLayout AdLayout::For(const World& world) {
  ScreenSize s = ScreenSize::Of(world);
  return For(s.width, s.height, s.safe);
}

AdLayout AdLayout::For(int width, int height, const Rect& safeArea) {
  float w = static_cast<float>(std::max(width, 1));
  float h = static_cast<float>(std::max(height, 1));
  AdLayout l;
  l.unit = std::min(w, h) / 360.0f;
  l.screen = {{w / 2, h / 2}, {w, h}};
  // An empty safe area falls back to the whole screen; otherwise the card would shrink to nothing.
  bool usable = safeArea.Size().x > 0 && safeArea.Size().y > 0;
  l.safe = usable ? AdRect{safeArea.Center(), safeArea.Size()} : l.screen;
  l.card = {l.safe.center, {l.safe.size.x * 0.72f, l.safe.size.y * 0.8f}};
  // Never smaller than a fingertip, whatever the screen.
  float button = std::max(44.0f, 36.0f * l.unit);
  Vec2 corner = l.card.center + l.card.size / 2;
  // The centre sits 0.75 of a button in from the corner, leaving a quarter-button margin: on 720 x
  // 1280, unit 2 gives a 72-pixel button and an 18-pixel gap.
  l.closeButton = {corner - Vec2{button * 0.75f, button * 0.75f}, {button, button}};
  l.title = {l.card.center + Vec2{0, l.card.size.y * 0.18f}, {l.card.size.x * 0.9f, 48 * l.unit}};
  l.line = {l.card.center - Vec2{0, l.card.size.y * 0.05f}, {l.card.size.x * 0.9f, 24 * l.unit}};
  l.progress = {l.card.center - Vec2{0, l.card.size.y * 0.3f}, {l.card.size.x * 0.7f, 10 * l.unit}};
  return l;
}

AdRect AdLayout::Banner(AdPosition position) const {
  Vec2 size{std::min(safe.size.x, 320 * unit), 50 * unit};
  float bottom = safe.center.y - safe.size.y / 2, top = safe.center.y + safe.size.y / 2;
  float y = position == AdPosition::Bottom ? bottom + size.y / 2 : top - size.y / 2;
  return {{safe.center.x, y}, size};
}

}  // namespace platform
