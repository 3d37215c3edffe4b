// A widget showing a sprite stretched over its rectangle, tinted, optionally only partly
// (a fill: horizontal, vertical, or a radial sweep as on a countdown dial). With no sprite it
// is a plain rectangle of its colour (a panel).
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/SpriteName.h"
#include "platform/ui/UiFieldTraits.h"
#include "platform/ui/UiGraphic.h"

namespace platform {

class Image : public UiGraphic {
 public:
  static void Describe(ClassInfo<Image>& c);

  SpriteName sprite;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;    // 0..1 of the fill shown
  int32_t fillOrigin = 0;  // 0 left / bottom, 1 right / top (radial fills start at the top)

  void SetFillAmount(float amount);  // clamped to 0..1
  void SetSprite(const std::string& name);
  void SetAnimSprite(const std::string& name) override { SetSprite(name); }

  void AppendCommand(const Rect& rect, float rotation, Units units, DrawList& list) const override;
};

}  // namespace platform
