// What an animation track needs from a visual component (colour, alpha and sprite tracks).
// Renderers implement it; the player finds it on a track's target object by dynamic_cast.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace platform {

class Animatable {
 public:
  virtual ~Animatable() = default;
  virtual void SetAnimColor(Color color) = 0;
  virtual Color GetAnimColor() const = 0;
  // The name of the sprite to show, as written in the clip file.
  virtual void SetAnimSprite(const std::string& sprite) = 0;
};

}  // namespace platform
