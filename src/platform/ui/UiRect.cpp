// Anchored layout, resolved through the chain of parent rectangles.
#include "platform/ui/UiRect.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/ScreenSize.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PortraitRect.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

const UiRect* ParentRect(const SceneObject& o) {
  for (SceneObject* p = o.Parent(); p; p = p->Parent())
    if (const UiRect* r = p->GetComponent<UiRect>()) return r;
  return nullptr;
}

bool Portrait(const World& world) {
  Vec2 safe = ScreenSize::Of(world).safe.Size();
  return safe.y > safe.x;
}

// The fields this widget is laid out by on this screen.
struct Placement {
  Vec2 anchorMin, anchorMax, pivot, size, anchoredPosition;
  float ownScale = 1;  // uniform, on top of the transform's
  float fitWidth = PortraitRect::UNSET;
};

template <class T>
void Take(T& field, T portrait) {
  if (PortraitRect::Given(portrait)) field = portrait;
}

// A child of a portrait grid: its column and row by its place among the parent's children.
bool GridPosition(const SceneObject& o, Vec2& at) {
  const SceneObject* parent = o.Parent();
  const PortraitRect* grid = parent ? parent->GetComponent<PortraitRect>() : nullptr;
  if (!grid || grid->gridColumns <= 0) return false;
  const auto& siblings = parent->Children();
  auto it = std::find(siblings.begin(), siblings.end(), &o);
  if (it == siblings.end()) return false;
  int index = static_cast<int>(it - siblings.begin());
  int count = static_cast<int>(siblings.size());
  int columns = std::min(grid->gridColumns, std::max(count, 1));
  int rows = (count + columns - 1) / columns;
  int column = index % columns, row = index / columns;
  int inRow = row == rows - 1 ? count - row * columns : columns;  // a short last row is centred
  at = {(static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * grid->gridStride.x,
        (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * grid->gridStride.y};
  return true;
}
}  // namespace

void UiRect::Describe(ClassInfo<UiRect>& c) {
  c.Field("anchorMin", &UiRect::anchorMin);
  c.Field("anchorMax", &UiRect::anchorMax);
  c.Field("pivot", &UiRect::pivot);
  c.Field("size", &UiRect::size);
  c.Field("anchoredPosition", &UiRect::anchoredPosition);
}

// The reference screen fitted inside the safe area: by its height on screens wider than it, by
// its width on narrower ones, so a layout that fits the reference fits. The two references meet
// at a square screen, where both give its side over 1280.
float UiRect::UiScale(const World& world) {
  Vec2 safe = ScreenSize::Of(world).safe.Size();
  if (safe.y > safe.x) return std::min(safe.x / REFERENCE_HEIGHT, safe.y / REFERENCE_WIDTH);
  return std::min(safe.x / REFERENCE_WIDTH, safe.y / REFERENCE_HEIGHT);
}

Rect UiRect::ScreenRect() const { return ComputeLayout().rect; }

UiRect::Layout UiRect::ComputeLayout() const {
  const World& world = GetWorld();
  Rect screenRect = ScreenSize::Of(world).safe;
  if (Object().GetComponent<Canvas>()) return {screenRect, {1, 1}, 1};
  const UiRect* parentRect = ParentRect(Object());
  Layout parent = parentRect ? parentRect->ComputeLayout() : Layout{screenRect, {1, 1}, 1};

  Placement p{anchorMin, anchorMax, pivot, size, anchoredPosition};
  if (Portrait(world)) {
    if (const PortraitRect* pr = Object().GetComponent<PortraitRect>()) {
      Take(p.anchorMin, pr->anchorMin);
      Take(p.anchorMax, pr->anchorMax);
      Take(p.pivot, pr->pivot);
      Take(p.size, pr->size);
      Take(p.anchoredPosition, pr->anchoredPosition);
      if (PortraitRect::Given(pr->scale) && pr->scale > 0) p.ownScale = pr->scale;
      p.fitWidth = pr->fitWidth;
    }
    GridPosition(Object(), p.anchoredPosition);
  }

  float ui = UiScale(world);
  Vec2 k = parent.scale * ui;
  Vec2 span = parent.rect.Size();
  Vec2 aMin = parent.rect.min + Mul(p.anchorMin, span);
  Vec2 aMax = parent.rect.min + Mul(p.anchorMax, span);
  Vec2 own = GetTransform().LocalScale().xy() * p.ownScale;
  Vec2 natural = Mul((aMax - aMin) + Mul(p.size, k), own);
  if (PortraitRect::Given(p.fitWidth) && natural.x > 0 && natural.y > 0) {
    float margin = 2 * p.fitWidth * ui;
    float fit = std::min((span.x - margin) / natural.x, (span.y - margin) / natural.y);
    if (fit > 0) {
      p.ownScale *= fit;
      own = own * fit;
    }
  }
  Vec2 at = aMin + Mul(aMax - aMin, p.pivot) + Mul(p.anchoredPosition, k);
  Vec2 sz = Mul((aMax - aMin) + Mul(p.size, k), own);
  float least = Object().GetComponent<Selectable>() ? MIN_CONTROL * ui : 0.0f;
  sz = {std::max(least, sz.x), std::max(least, sz.y)};
  Vec2 min = at - Mul(sz, p.pivot);
  return {{min, min + sz}, Mul(parent.scale, own), parent.textScale * p.ownScale};
}

}  // namespace platform
