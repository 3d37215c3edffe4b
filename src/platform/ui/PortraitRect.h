// A widget's place on a portrait screen (taller than wide), where the landscape arrangement
// would leave most of the screen empty: any field given here replaces the UiRect's while the
// screen is portrait; fields left out keep the UiRect's. `fitWidth` grows or shrinks the widget
// about its pivot (children and text with it) until it spans the parent's width less that margin
// on each side, never taller than the parent less the same margin: a dialog card fills a phone.
// `gridColumns` lays the children out in that many columns of `gridStride` reference pixels,
// rows downwards, centred on this widget (a short last row too).
#pragma once

#include <cmath>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace platform {

class PortraitRect : public Component {
 public:
  static void Describe(ClassInfo<PortraitRect>& c);
  static constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();
  static bool Given(float v) { return !std::isnan(v); }
  static bool Given(Vec2 v) { return Given(v.x) && Given(v.y); }

  Vec2 anchorMin{UNSET, UNSET};
  Vec2 anchorMax{UNSET, UNSET};
  Vec2 pivot{UNSET, UNSET};
  Vec2 size{UNSET, UNSET};
  Vec2 anchoredPosition{UNSET, UNSET};
  float scale = UNSET;     // a uniform own scale, children and text included
  float fitWidth = UNSET;  // margin in reference pixels
  int32_t gridColumns = 0;
  Vec2 gridStride{0, 0};
};

}  // namespace platform
