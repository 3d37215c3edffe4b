// A rigid body: makes its scene object move under gravity, forces and collisions (dynamic),
// move only as scripts or its velocity say (kinematic), or stand still (static).
// The body itself is made at the next physics step; until then the values set here wait.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/physics/BodyType.h"
#include "platform/physics/Pose2D.h"

class b2Body;

namespace platform {

class PhysicsSystem;

class Rigidbody2D : public Component {
 public:
  static void Describe(ClassInfo<Rigidbody2D>& c);

  // The fields the step reads of every body each frame come first, side by side.
  BodyType bodyType = BodyType::Dynamic;
  bool fixedRotation = false;


 private:
  bool poseKnown_ = false;
  int32_t looseSlot_ = -1;  // kinematic with triggers only: no Box2D body, a record in the loose set
  // The object's pose as last worked out, and the transform's world stamp then: while the stamp
  // holds, the world values and so the pose are the same (the body, its boxes and the write-back
  // all ask for it each step).
  Pose2D pose_;
  uint64_t poseStamp_ = 0;
  uint64_t version_ = 0;  // the transform's version after the last exchange with the body
  Vec2 pendingForce_;

 public:
  float gravityScale = 1;
  float mass = 1;  // kilograms; the body's boxes share it by area

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // A force in newtons acting over the next physics step only, not an impulse.
  void AddForce(Vec2 force);
  // A kinematic body feels no gravity or force and keeps the velocity it has or is given;
  // switching back to dynamic resumes both.
  void SetKinematic(bool kinematic);
  bool isKinematic() const { return bodyType == BodyType::Kinematic; }

  void OnAttach() override;
  void OnDetach() override;

 private:
  friend class PhysicsSystem;
  friend class LooseTriggers;
  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  int64_t slot_ = -1;  // in the physics system's list
  Vec2 velocity_;       // kept until the body exists
  float builtMass_ = -1;
  bool builtFixedRotation_ = false;
  bool massDirty_ = true;
};

}  // namespace platform
