// Slider values shown as image fills.
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"

namespace platform {

void Slider::Describe(ClassInfo<Slider>& c) {
  c.Field("value", &Slider::value);
  c.Field("minValue", &Slider::minValue);
  c.Field("maxValue", &Slider::maxValue);
  c.Field("fill", &Slider::fill);
  c.Operation("SetValue", &Slider::SetValue);
}

float Slider::NormalizedValue() const {
  float span = maxValue - minValue;
  if (!(span != 0)) return 0;  // an empty range (or NaN) shows empty
  float n = (value - minValue) / span;
  return n != n ? 0 : Clamp01(n);
}

void Slider::RefreshLook() {
  Image* img = fill.Get();
  if (!img) return;
  if (img->fillMethod == FillMethod::None) img->fillMethod = FillMethod::Horizontal;
  img->fillAmount = NormalizedValue();
}

}  // namespace platform
