// Straight flight of skill objects.
#include "skills/MoveAbleObject.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void MoveAbleObject::Describe(platform::ClassInfo<MoveAbleObject>& c) {
  c.Base<MyGameObject>();
  c.Field("moveSpeedX", &MoveAbleObject::moveSpeedX);
  c.Field("moveSpeedY", &MoveAbleObject::moveSpeedY);
}

void MoveAbleObject::OnFrame() {
  platform::Transform& t = GetTransform();
  platform::Vec3 p = t.Position();
  float dt = platform::Time::Delta();
  // Facing mirrors only the horizontal speed; flight always stays on the z = 0 plane.
  float d = static_cast<float>(GetIntDirection());
  t.SetPosition({p.x + moveSpeedX * dt * d, p.y + moveSpeedY * dt, 0});
}

}  // namespace game
