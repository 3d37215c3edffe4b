// The barrier sprite of the defending enemies; it shrinks back to its start size when hidden.
#pragma once

#include "common/MyGameObject.h"

namespace game {

class AndroidBarier : public MyGameObject {
 public:
  static void Describe(platform::ClassInfo<AndroidBarier>& c);

  void OnDisable() override;
};

}  // namespace game
