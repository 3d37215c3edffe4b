// The base of widgets that draw (images and texts): a colour, the tint a button or switch lays
// over it, and whether it catches pointer presses.
#pragma once

#include "platform/anim/Animatable.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"

namespace platform {

class UiGraphic : public Component, public Animatable {
 public:
  static void Describe(ClassInfo<UiGraphic>& c);

  Color color;
  bool raycastTarget = true;  // catches presses (for itself or a button above it in the hierarchy)

  void SetColor(Color c) { color = c; }
  void SetWidgetTint(Color tint) { widgetTint_ = tint; }
  Color ShownColor() const;  // colour times the widget tint

  // Adds this graphic's command for its rectangle in pixels, turned by `rotation` degrees, with
  // `uiScale` screen pixels per reference pixel.
  virtual void AppendCommand(const Rect& rect, float rotation, float uiScale, DrawList& list) const = 0;

  void SetAnimColor(Color c) override { color = c; }
  Color GetAnimColor() const override { return color; }
  void SetAnimSprite(const std::string&) override {}

 private:
  Color widgetTint_{1, 1, 1, 1};
};

}  // namespace platform
