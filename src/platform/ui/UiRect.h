// Screen layout of a widget: a rectangle placed by anchors in its parent's rectangle (or the
// screen's safe area), with offsets in pixels of a reference screen, scaled to the real screen by
// the reference's fit inside the safe area. The reference is 1280x720 on a landscape or square
// screen and 720x1280 on a portrait one, so a phone held upright gets widgets as large as held
// sideways; a PortraitRect beside the UiRect rearranges the widget there. The object's own scale
// grows the rectangle about its pivot. A control (a Selectable's object) is never laid out
// smaller than MIN_CONTROL reference pixels a side, which is 48 px on the smallest phone held
// either way (360 px across); a smaller one grows about its pivot.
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
  static constexpr float MIN_CONTROL = 96;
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
  // The rectangle with the scale a portrait arrangement gives this widget and its parents,
  // which its text follows (1 on landscape screens).
  struct Placed {
    Rect rect;
    float textScale = 1;
  };
  Placed Place() const {
    Layout l = ComputeLayout();
    return {l.rect, l.textScale};
  }

 private:
  struct Layout {
    Rect rect;
    Vec2 scale;  // product of the own and parents' scales, applied to offsets
    float textScale = 1;  // the portrait arrangement's share of it
  };
  Layout ComputeLayout() const;
};

}  // namespace platform
