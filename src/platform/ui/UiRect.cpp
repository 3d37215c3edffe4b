// Anchored layout, resolved through the chain of parent rectangles.
#include "platform/ui/UiRect.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/ScreenSize.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

const UiRect* ParentRect(const SceneObject& o) {
  for (SceneObject* p = o.Parent(); p; p = p->Parent())
    if (const UiRect* r = p->GetComponent<UiRect>()) return r;
  return nullptr;
}
}  // namespace

void UiRect::Describe(ClassInfo<UiRect>& c) {
  c.Field("anchorMin", &UiRect::anchorMin);
  c.Field("anchorMax", &UiRect::anchorMax);
  c.Field("pivot", &UiRect::pivot);
  c.Field("size", &UiRect::size);
  c.Field("anchoredPosition", &UiRect::anchoredPosition);
}

// The reference screen fitted inside the safe area: by its height on screens at least 16:9 wide,
// by its width on narrower ones (portrait, square), so a layout that fits the reference fits.
float UiRect::UiScale(const World& world) {
  Vec2 safe = ScreenSize::Of(world).safe.Size();
  return std::min(safe.x / REFERENCE_WIDTH, safe.y / REFERENCE_HEIGHT);
}

Rect UiRect::ScreenRect() const { return ComputeLayout().rect; }

UiRect::Layout UiRect::ComputeLayout() const {
  const World& world = GetWorld();
  Rect screenRect = ScreenSize::Of(world).safe;
  if (Object().GetComponent<Canvas>()) return {screenRect, {1, 1}};
  const UiRect* parentRect = ParentRect(Object());
  Layout parent = parentRect ? parentRect->ComputeLayout() : Layout{screenRect, {1, 1}};

  Vec2 k = parent.scale * UiScale(world);
  Vec2 span = parent.rect.Size();
  Vec2 aMin = parent.rect.min + Mul(anchorMin, span);
  Vec2 aMax = parent.rect.min + Mul(anchorMax, span);
  Vec2 at = aMin + Mul(aMax - aMin, pivot) + Mul(anchoredPosition, k);
  Vec2 own = GetTransform().LocalScale().xy();
  Vec2 sz = Mul((aMax - aMin) + Mul(size, k), own);
  sz = {std::max(0.0f, sz.x), std::max(0.0f, sz.y)};
  Vec2 min = at - Mul(sz, pivot);
  return {{min, min + sz}, Mul(parent.scale, own)};
}

}  // namespace platform
