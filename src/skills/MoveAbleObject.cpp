// Straight flight of skill objects.
#include "skills/MoveAbleObject.h"

namespace game {

void MoveAbleObject::Describe(platform::ClassInfo<MoveAbleObject>& c) {
  c.Base<MyGameObject>();
  c.Field("moveSpeedX", &MoveAbleObject::moveSpeedX);
  c.Field("moveSpeedY", &MoveAbleObject::moveSpeedY);
}

void MoveAbleObject::OnFrame() {}

}  // namespace game
