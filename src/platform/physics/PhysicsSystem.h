// The bridge between scene objects and the Box2D world: bodies and boxes for the runtime's
// rigid bodies and colliders, the fixed step, trigger reports and ray casts.
//
// Each fixed step (1/50 s of scaled time; none while the time scale is 0), in order:
//  1. Bodies are made for new rigid bodies and colliders (a collider alone is a static body),
//     follow their settings, and are switched on and off with their object's active state.
//  2. Transforms moved by scripts go into the bodies: kinematic and static ones always,
//     dynamic ones when the transform changed since the body last wrote it.
//  3. Box2D steps. Solid boxes collide; trigger boxes never push anything. A kinematic body
//     whose boxes are all triggers has no Box2D body (nothing can push it): it is a record of
//     the loose set, moved right after the step exactly as Box2D moves kinematic bodies, and
//     goes into Box2D once it gains a solid box or stops being kinematic.
//  4. Dynamic bodies write their position (and rotation about z unless fixedRotation) back;
//     kinematic ones do too while they have a velocity.
//  5. Trigger reports are delivered (below).
//
// Trigger reports. Every pair of colliders on different bodies, at least one a trigger, whose
// boxes overlap after the step, whatever kinds of body the two have, gets OnTriggerEnter(other)
// once when the overlap starts and OnTriggerLeave(other) once when it ends, on every component of
// both objects (disabled scripts too). The reports of a step are collected first and delivered
// after it, leaves before enters, in order of the colliders' creation.
//  - A collider that is disabled, or whose object is deactivated, stops overlapping at the next
//    step; the other side gets its leave then.
//  - A destroyed object's colliders stop overlapping at the next step, or at the end of the frame
//    when the object is torn down before a step comes; the other side gets its leave then.
//  - An object that is inactive or destroyed when its report comes receives nothing, so the side
//    that went away hears no leave.
//  - Tearing the whole world down reports nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/LooseTriggers.h"
#include "platform/physics/TriggerTracker.h"

class b2Body;
struct b2Filter;
class b2ContactFilter;
class b2World;

namespace platform {

class Collider2D;
class Rigidbody2D;
struct Pose2D;

class PhysicsSystem : public System {
 public:
  static constexpr Vec2 GRAVITY{0, -9.81f};

  PhysicsSystem();
  ~PhysicsSystem() override;

  void FixedStep(World& world, float step) override;

  // See Physics::RaycastAll. Brings bodies up to date with the transforms first.
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float length);

  uint64_t StepCount() const { return steps_; }
  size_t OverlapCount() const { return triggers_.PairCount(); }

  // --- used by the physics components ---
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void EndOverlaps(Collider2D& collider, bool deliverLeaves);
  void ApplyBodySettings(Rigidbody2D& body);
  Vec2 LooseVelocity(const Rigidbody2D& body) const;
  void SetLooseVelocity(Rigidbody2D& body, Vec2 v);

 private:
  void Sync();
  static const Pose2D& PoseOf(Rigidbody2D& rb);
  static const Pose2D& RefreshPose(Rigidbody2D& rb);
  void SyncBody(Rigidbody2D& rb);
  void SyncCollider(Collider2D& c);
  void FinishBody(Rigidbody2D& rb);
  b2Body* SyncOwnBody(Collider2D& c, const Pose2D& pose);
  void CreateBody(Rigidbody2D& rb, Vec2 position, float angle, Vec2 velocity, float spin);
  void SyncLooseBody(Rigidbody2D& rb, bool live);
  bool SyncLooseCollider(Collider2D& c, Rigidbody2D& rb, bool active);
  void MakeLoose(Rigidbody2D& rb);
  void Unloose(Rigidbody2D& rb);
  void CreateFixture(Collider2D& c, b2Body& host);
  void DestroyFixture(Collider2D& c);
  static void MarkMassDirty(b2Body* body);
  static b2Filter FilterOf(Collider2D& c);
  void ApplyMass(Rigidbody2D& rb);
  void SetAlone(Rigidbody2D& rb, bool alone);
  void WriteBack();
  void UpdateLoose(Rigidbody2D& rb, bool live);
  void WriteTransform(Rigidbody2D& rb, b2Vec2 position, float angle);
  void SweepRemoved();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<b2ContactFilter> filter_;
  std::vector<Rigidbody2D*> bodies_;     // creation order; null once removed, until swept
  std::vector<Collider2D*> colliders_;  // creation order; null once removed, until swept
  size_t holes_ = 0;  // null entries in the two lists
  // Beside the lists: whether the body, or the collider's body, is in the loose set (for a body,
  // LOOSE_ALONE when the loose move writes it back).
  static constexpr uint8_t LOOSE = 1, LOOSE_ALONE = 2;
  std::vector<uint8_t> bodyLoose_, colliderLoose_;
  std::vector<Collider2D*> scratch_;  // a loose body's colliders, kept to save allocations
  TriggerTracker triggers_;
  LooseTriggers loose_;
  const CollisionLayers& layers_;  // the one matrix there is, asked of every box each step
  uint64_t nextId_ = 0;
  uint64_t steps_ = 0;
};

}  // namespace platform
