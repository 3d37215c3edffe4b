// Shared fields of drawing widgets.
#include "platform/ui/UiGraphic.h"

namespace platform {

// Registers the fields that drawing widgets share and works out the colour they show.
void UiGraphic::Describe(ClassInfo<UiGraphic>& c) {
  c.Field("color", &UiGraphic::color);
  c.Field("raycastTarget", &UiGraphic::raycastTarget);
}

Color UiGraphic::ShownColor() const {
  // Alpha multiplies too: 0.8 under a tint alpha of 0.5 shows as 0.4.
  return {color.r * widgetTint_.r, color.g * widgetTint_.g, color.b * widgetTint_.b, color.a * widgetTint_.a};
}

}  // namespace platform
