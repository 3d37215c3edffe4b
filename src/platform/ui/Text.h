// A widget showing a line of text inside its rectangle, with alignment and an outline. Sizes
// are reference pixels, scaled with the screen.
#pragma once

#include <string>

#include "platform/ui/UiFieldTraits.h"
#include "platform/ui/UiGraphic.h"

namespace platform {

class Text : public UiGraphic {
 public:
  static void Describe(ClassInfo<Text>& c);
  Text() { raycastTarget = false; }  // labels let presses through to the button under them

  std::string text;
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  void SetText(const std::string& value) { text = value; }

  void AppendCommand(const Rect& rect, float rotation, float uiScale, DrawList& list) const override;
};

}  // namespace platform
