// The energy beam: a stretched sprite that grows from its start point every frame, with an end
// piece riding on its tip; its first hit, leaving the view or its full length ends its whole set-up.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "skills/SkillObject.h"

namespace game {

class VeltoSkillObject : public SkillObject {
 public:
  static void Describe(platform::ClassInfo<VeltoSkillObject>& c);

  float currentSize = 0;
  float startWidth = 0;
  float speed = 0;  // world units per frame at time scale 1
  // The set-up's fixed point where the beam's centre sits at creation.
  platform::Ref<platform::SceneObject> origionPosition;
  float maxSize = 0;
  platform::Ref<platform::SceneObject> veltoEnd;

  // The set-up (the parent) decides the facing.
  int32_t GetIntDirection() override;

  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(platform::Collider2D& other) override;
  void OnLeaveView() override;

 private:
  // The parent: the beam, its start point and its end piece go together.
  void EndSetUp();
};

}  // namespace game
