// The tutorial's marker: the match's marker with a shared instance of its own.
#pragma once

#include "attack/MovingPart.h"

namespace game {

class MovingPartTraining : public MovingPart {
 public:
  static void Describe(platform::ClassInfo<MovingPartTraining>& c);
  static platform::Ref<MovingPartTraining> instance;

  void OnFirstFrame() override;
};

}  // namespace game
