// Hide, show, remove and facing of visible game objects.
#include "fighters/MyGameObject.h"

namespace game {

void MyGameObject::Describe(platform::ClassInfo<MyGameObject>& c) {
  c.Operation("Hide", &MyGameObject::Hide);
  c.Operation("Show", &MyGameObject::Show);
  c.Operation("Remove", &MyGameObject::Remove);
}

void MyGameObject::Hide() {}
void MyGameObject::Show() {}
void MyGameObject::Remove() {}
platform::Vec2 MyGameObject::GetVectorDirection() { return {}; }
int32_t MyGameObject::GetIntDirection() { return {}; }
void MyGameObject::OnFirstFrame() {}
void MyGameObject::OnLeaveView() {}

}  // namespace game
