// A scene object that flies at constant velocity, mirrored horizontally by its facing.
#pragma once

#include "common/MyGameObject.h"

namespace game {

class MoveAbleObject : public MyGameObject {
 public:
  static void Describe(platform::ClassInfo<MoveAbleObject>& c);

  float moveSpeedX = 0;
  float moveSpeedY = 0;

  void OnFrame() override;
};

}  // namespace game
