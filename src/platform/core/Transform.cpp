// World-space derivations through the parent chain.
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {

void Transform::ParentChanged() {
  SceneObject* p = owner_.Parent();
  parent_ = p ? &p->transform : nullptr;
  Invalidate();
}

void Transform::Invalidate() const {
  if (!worldFresh_) return;
  worldFresh_ = false;
  ++worldStamp_;
  for (SceneObject* child : owner_.Children()) child->transform.Invalidate();
}

void Transform::Refresh() const {
  const Transform* p = parent_;
  if (p) {
    worldPosition_ = p->TransformPoint(localPosition_);
    worldRotation_ = (p->Rotation() * localRotation_).Normalized();
    worldScale_ = Vec3::Scale(p->LossyScale(), localScale_);
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldFresh_ = true;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent_;
  if (p) return SetLocalPosition(p->InverseTransformPoint(world));
  bool fresh = worldFresh_;
  SetLocalPosition(world);
  // A root's world position is its local one and its turn and scale stay fresh: moved bodies are
  // written back each step and read again at once.
  if (fresh) {
    worldPosition_ = localPosition_;
    worldFresh_ = true;
  }
}

void Transform::SetRotation(Quat world) {
  const Transform* p = parent_;
  SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale, then rotate, then move: scale 2, no rotation and position 5 take local x 3 to 11.
  return Position() + Rotation().Rotate(Vec3::Scale(LossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 v = Rotation().Inverse().Rotate(world - Position());
  Vec3 s = LossyScale();
  // Zero scale cannot be undone, so that axis gives 0.
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

bool Transform::FacingRight() const { return std::fabs(Rotation().y) < 1e-4f; }

}  // namespace platform
