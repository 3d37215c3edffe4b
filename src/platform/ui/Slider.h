// A bar showing a value between minValue and maxValue as the fill of an image. The value may
// hold anything; what is shown is clamped to empty and full.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"

namespace platform {

class Image;

class Slider : public Component {
 public:
  static void Describe(ClassInfo<Slider>& c);

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Ref<Image> fill;  // cropped horizontally unless the image names another fill method

  void SetValue(float v) { value = v; }
  float NormalizedValue() const;  // 0..1
  void RefreshLook();
};

}  // namespace platform
