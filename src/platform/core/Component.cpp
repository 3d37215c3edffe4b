// Component basics: owner access and the enabled flag.
#include "platform/core/Component.h"

#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

// Reaches the transform and world through the owning object, which must be set, and turns changes
// of the enabled flag into enable or disable calls on the world.
Transform& Component::GetTransform() const { return object_->transform; }
World& Component::GetWorld() const { return object_->GetWorld(); }

const std::string& Component::ClassName() const {
  static const std::string unknown = "Component";
  return class_ ? class_->name : unknown;
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_ && !object_->IsDestroyed() && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is already stored, but no hooks run while the owner is being constructed or is
  // inactive in the hierarchy.
  if (!object_ || object_->constructing_ || !object_->ActiveInHierarchy()) return;
  if (enabled) GetWorld().RunCreateAndEnable(*this);
  else GetWorld().RunDisable(*this);
}

const std::vector<std::unique_ptr<Component>>& ComponentsOf(const SceneObject& object) {
  return object.Components();
}

}  // namespace platform
