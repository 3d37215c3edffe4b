// Collider bounds and the collider's registration with the physics system.
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

// Works out a collider's world-space bounds and keeps it registered with the physics system from
// OnAttach to OnDetach. The shape itself comes from BoxIn, so Bounds needs only a local box and
// the object's pose.
void Collider2D::Describe(ClassInfo<Collider2D>& c) {
  c.Field("offset", &Collider2D::offset);
  c.Field("isTrigger", &Collider2D::isTrigger);
  c.Field("layer", &Collider2D::layer);
  c.Operation("SetLayer", &Collider2D::SetLayer);
}

// An unknown name changes nothing but the log, so name and index are replaced together or not at
// all.
void Collider2D::SetLayer(const std::string& name) {
  int index = CollisionLayers::Global().Index(name);
  if (index < 0) {
    Log::Warning("collider of " + Object().Path() + ": no collision layer \"" + name + "\"; kept \"" + layer.name + "\"");
    return;
  }
  layer = {name, index};
}

Bounds2D Collider2D::Bounds() const {
  Pose2D pose = Pose2D::Of(GetTransform());
  LocalBox box = BoxIn(pose);
  float c = std::cos(pose.angle), s = std::sin(pose.angle);
  Vec2 center = pose.position + Vec2{c * box.center.x - s * box.center.y, s * box.center.x + c * box.center.y};
  // Absolute values give the upright box around the turned one: half {2, 1} at 90 degrees becomes
  // {1, 2}, and at 45 degrees about {2.12, 2.12}.
  float ac = std::fabs(c), as = std::fabs(s);
  Vec2 half{ac * box.half.x + as * box.half.y, as * box.half.x + ac * box.half.y};
  return Bounds2D::FromCenterSize(center, half * 2.0f);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // A separate flag lets a search that found no body be remembered too.
  if (!bodyKnown_) {
    body_ = Object().GetComponent<Rigidbody2D>();
    bodyKnown_ = true;
  }
  return body_;
}

void Collider2D::OnAttach() {
  system_ = GetWorld().GetSystem<PhysicsSystem>();
  if (system_) system_->Add(*this);
}

void Collider2D::OnDisable() {
  // Destruction ends this collider's overlaps now, while both sides are still whole;
  // deactivation and disabling wait for the next step.
  if (system_ && Object().IsDestroyed()) system_->EndOverlaps(*this, true);
}

void Collider2D::OnDetach() {
  if (!system_) return;
  system_->Remove(*this);
  // Cleared so that a later OnDisable or OnDetach does not reach the system for a removed
  // collider.
  system_ = nullptr;
}

}  // namespace platform
