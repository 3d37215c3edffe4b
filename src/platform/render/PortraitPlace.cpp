// Moving between the scene's place and the portrait one, only when the screen's shape changes,
// so whatever moves the object in between (an animation, a script) keeps its say.
#include "platform/render/PortraitPlace.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/ScreenSize.h"

namespace platform {
namespace {
Vec3 Merge(Vec3 scene, Vec3 portrait) {
  return {std::isnan(portrait.x) ? scene.x : portrait.x, std::isnan(portrait.y) ? scene.y : portrait.y,
          std::isnan(portrait.z) ? scene.z : portrait.z};
}
}  // namespace

void PortraitPlace::Describe(ClassInfo<PortraitPlace>& c) {
  c.Field("position", &PortraitPlace::position);
  c.Field("scale", &PortraitPlace::scale);
}

void PortraitPlace::Apply() {
  ScreenSize s = ScreenSize::Of(GetWorld());
  bool portrait = s.height > s.width;
  Transform& t = GetTransform();
  if (!placed_) {
    scenePosition_ = t.LocalPosition();
    sceneScale_ = t.LocalScale();
    placed_ = true;
  } else if (portrait == portrait_) {
    return;
  }
  portrait_ = portrait;
  t.SetLocalPosition(portrait ? Merge(scenePosition_, position) : scenePosition_);
  t.SetLocalScale(portrait ? Merge(sceneScale_, scale) : sceneScale_);
}

}  // namespace platform
