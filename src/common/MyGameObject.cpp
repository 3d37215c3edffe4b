// Hide, show, remove and facing of visible game objects.
#include "common/MyGameObject.h"

#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void MyGameObject::Describe(platform::ClassInfo<MyGameObject>& c) {
  c.Operation("Hide", &MyGameObject::Hide);
  c.Operation("Show", &MyGameObject::Show);
  c.Operation("Remove", &MyGameObject::Remove);
}

void MyGameObject::Hide() {
  if (auto* sprite = GetComponent<platform::SpriteRenderer>()) sprite->SetSprite(startSprite);
  GetObject().SetActive(false);
}

void MyGameObject::Show() { GetObject().SetActive(true); }

// Takes effect at the end of the frame: the rest of the caller's step still runs.
void MyGameObject::Remove() { GetWorld().Destroy(&GetObject()); }

platform::Vec2 MyGameObject::GetVectorDirection() {
  return GetTransform().FacingRight() ? platform::Vec2{1, 0} : platform::Vec2{-1, 0};
}

int32_t MyGameObject::GetIntDirection() { return GetTransform().FacingRight() ? 1 : -1; }

void MyGameObject::OnFirstFrame() {
  if (auto* sprite = GetComponent<platform::SpriteRenderer>()) startSprite = sprite->Sprite();
}

void MyGameObject::OnLeaveView() {
  if (auto* sprite = GetComponent<platform::SpriteRenderer>()) sprite->SetSprite(startSprite);
}

}  // namespace game
