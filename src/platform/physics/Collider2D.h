// The base of colliders: a shape on a scene object that takes part in collisions, trigger
// areas and ray casts. Without a Rigidbody2D on its own object a collider is a static body that
// follows its transform; a child's collider does not join its parent's rigid body.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/physics/Bounds2D.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/Pose2D.h"

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  static void Describe(ClassInfo<Collider2D>& c);

  // The fields the step reads of every collider each frame come first, side by side.
  Vec2 offset;             // local units, scaled with the object and mirrored by facing
  bool isTrigger = false;  // reports overlaps instead of colliding as a solid

  // The collider's box in the frame of its body for a pose of its object.
  struct LocalBox {
    Vec2 center;
    Vec2 half;
    bool operator==(const LocalBox&) const = default;
  };

 private:
  int32_t looseBox_ = -1;  // its record in the loose set while its body is kept out of Box2D
  int builtLayer_ = -1;    // the layer fixture_'s filter was made for
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigid body
  LocalBox built_;  // what fixture_ was built from
  uint64_t builtLayersVersion_ = 0;  // and the matrix's version then

 public:
  CollisionLayerName layer;  // which other colliders it meets at all (see CollisionLayers)

  void SetTrigger(bool trigger) { isTrigger = trigger; }
  // An unknown name is logged and the layer kept.
  void SetLayer(const std::string& name);
  // The world box around the collider as the object stands now (not as of the last step).
  Bounds2D Bounds() const;
  // Looked up once, again only after a rigid body joins the object (components are never taken
  // off one by one, so the first rigid body found stays the first).
  Rigidbody2D* AttachedRigidbody() const;
  // Stable order of creation; ties between equal distances and pairs are broken by it.
  uint64_t Id() const { return id_; }

  virtual LocalBox BoxIn(const Pose2D& pose) const = 0;

  void OnAttach() override;
  void OnDisable() override;
  void OnDetach() override;

 private:
  friend class PhysicsSystem;
  friend class TriggerTracker;
  friend class LooseTriggers;
  friend class Rigidbody2D;
  PhysicsSystem* system_ = nullptr;  // none in worlds without physics (template checks)
  uint64_t id_ = 0;
  b2Fixture* fixture_ = nullptr;
  int64_t slot_ = -1;   // in the physics system's list
  int pairCount_ = 0;   // trigger pairs it is in now
  mutable Rigidbody2D* body_ = nullptr;
  mutable bool bodyKnown_ = false;  // body_ is what the object's components say
};

}  // namespace platform
