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

  // Screen pixels per reference pixel: the screen's, and the text's (times a portrait
  // arrangement's scale).
  struct Units {
    float screen = 1;
    float text = 1;
  };
  // Adds this graphic's command for its rectangle in pixels, turned by `rotation` degrees.
  virtual void AppendCommand(const Rect& rect, float rotation, Units units, DrawList& list) const = 0;

  void SetAnimColor(Color c) override { color = c; }
  Color GetAnimColor() const override { return color; }
  void SetAnimSprite(const std::string&) override {}

 private:
  Color widgetTint_{1, 1, 1, 1};
};

}  // namespace platform
