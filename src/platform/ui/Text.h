// A widget showing a line of text inside its rectangle, with alignment and an outline. Sizes
// are reference pixels, scaled with the screen; no text is drawn smaller than MIN_FONT reference
// pixels, 12 px on the smallest phone held either way (360 px across).
#pragma once

#include <string>

#include "platform/ui/UiFieldTraits.h"
#include "platform/ui/UiGraphic.h"

namespace platform {

class Text : public UiGraphic {
 public:
  static void Describe(ClassInfo<Text>& c);
  static constexpr float MIN_FONT = 24;
  Text() { raycastTarget = false; }  // labels let presses through to the button under them

  std::string text;
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  bool wrap = false;  // a line longer than the rectangle breaks at a space onto the next

  void SetText(const std::string& value) { text = value; }
  float PixelSize(Units units) const;

  void AppendCommand(const Rect& rect, float rotation, Units units, DrawList& list) const override;
};

}  // namespace platform
