// What an animation track may change on a visible part: its colour and its sprite.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace platform {

class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void SetAnimColor(Color) = 0;
  virtual Color GetAnimColor() const = 0;
  virtual void SetAnimSprite(const std::string&) = 0;
};

}  // namespace platform
