// What scripts ask of a rigid body; the body follows at once when it exists.
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace platform {

// Velocity calls go to whichever holds the motion now: a loose record, a Box2D body or, with
// neither, velocity_. Attaching joins the world's PhysicsSystem if it has one, and detaching
// leaves it.
void Rigidbody2D::Describe(ClassInfo<Rigidbody2D>& c) {
  c.Field("bodyType", &Rigidbody2D::bodyType);
  c.Field("gravityScale", &Rigidbody2D::gravityScale);
  c.Field("mass", &Rigidbody2D::mass);
  c.Field("fixedRotation", &Rigidbody2D::fixedRotation);
}

Vec2 Rigidbody2D::velocity() const {
  if (looseSlot_ >= 0) return system_->LooseVelocity(*this);
  // velocity_ holds only the last value set, so it answers only while there is no body to ask.
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (looseSlot_ >= 0) system_->SetLooseVelocity(*this, v);
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

// Calls add up: (1, 0) then (0, 2) leaves (1, 2) pending.
void Rigidbody2D::AddForce(Vec2 force) { pendingForce_ += force; }

void Rigidbody2D::SetKinematic(bool kinematic) {
  // Passing false makes a static body dynamic too.
  bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
  if (system_) system_->ApplyBodySettings(*this);
}

void Rigidbody2D::OnAttach() {
  for (Collider2D* c : Object().GetComponents<Collider2D>()) c->bodyKnown_ = false;
  system_ = GetWorld().GetSystem<PhysicsSystem>();
  if (system_) system_->Add(*this);
}

void Rigidbody2D::OnDetach() {
  if (!system_) return;
  system_->Remove(*this);
  // Cleared so that a second detach does nothing and SetKinematic then changes only bodyType.
  system_ = nullptr;
}

}  // namespace platform
