// Screen layout of a widget: a rectangle placed by anchors in its parent's rectangle (or the
// screen's safe area), with offsets in pixels of the 1280x720 reference screen, scaled to the
// real screen by the reference's fit inside the safe area (its height on wide screens, its width
// on portrait and square ones). The object's own scale grows the rectangle about its pivot.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/render/Rect.h"

namespace platform {

class World;

class UiRect : public Component {
 public:
  static constexpr float REFERENCE_WIDTH = 1280;
  static constexpr float REFERENCE_HEIGHT = 720;
  static void Describe(ClassInfo<UiRect>& c);

  Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};      // fraction of this rectangle that sits on the anchored position
  Vec2 size{100, 100};         // reference pixels added to the span between the anchors
  Vec2 anchoredPosition;       // reference pixels from the anchors' point

  // In screen pixels from the bottom-left. An object with a Canvas covers the safe area.
  Rect ScreenRect() const;
  // Screen pixels per reference pixel.
  static float UiScale(const World& world);

 private:
  struct Layout {
    Rect rect;
    Vec2 scale;  // product of the own and parents' scales, applied to offsets
  };
  Layout ComputeLayout() const;
};

}  // namespace platform
