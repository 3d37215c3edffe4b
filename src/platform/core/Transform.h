// Position, rotation and scale of a scene object, local to its parent; world values are derived
// and kept until this transform or one above it changes (a change marks the subtree below it).
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  Vec3 LocalPosition() const { return localPosition_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); Touch(); }
  void SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }

  // Inline while fresh: the physics passes and scripts ask every object's position each frame.
  Vec3 Position() const {
    if (!worldFresh_) Refresh();
    return worldPosition_;
  }
  Quat Rotation() const {
    if (!worldFresh_) Refresh();
    return worldRotation_;
  }
  Vec3 LossyScale() const {
    if (!worldFresh_) Refresh();
    return worldScale_;
  }
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void Translate(Vec3 delta) { SetPosition(Position() + delta); }

  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }

  Vec3 TransformPoint(Vec3 local) const;        // local -> world
  Vec3 InverseTransformPoint(Vec3 world) const;  // world -> local

  // Facing: a fighter faces right when its world rotation has no y component; any other
  // value (the 180 degree turn about y) faces left and mirrors sprites and collider offsets.
  bool FacingRight() const;

  // Bumped on every change here or in a parent; lets the physics bridge see script moves.
  uint64_t Version() const { return parent_ ? version_ + parent_->Version() : version_; }
  // The parent changed: the world values must be worked out again.
  void ParentChanged();
  // Moves on whenever the world values go stale (a change here or above); while it holds still,
  // anything derived from them, such as a sprite's world bounds, can be kept.
  uint64_t WorldStamp() const { return worldStamp_; }

  SceneObject& Owner() const { return owner_; }

 private:
  void Touch() {
    ++version_;
    Invalidate();
  }
  // A transform whose world values are stale has no descendant with fresh ones (working them out
  // asks the parent first), so marking stops at the first stale one.
  void Invalidate() const;
  void Refresh() const;
  // What every moved body and every script's position reads and writes each frame comes first,
  // in one cache line with its object's flags and parent (see SceneObject).
  SceneObject& owner_;
  const Transform* parent_ = nullptr;  // the parent object's, kept by ParentChanged
  uint64_t version_ = 0;
  mutable uint64_t worldStamp_ = 0;
  mutable Vec3 worldPosition_;
  mutable bool worldFresh_ = false;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace platform
