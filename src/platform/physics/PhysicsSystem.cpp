// Keeping Box2D bodies in step with scene objects, and the fixed step itself.
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Pose2D.h"
#include "platform/physics/RayQuery.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Box2D cannot build a box thinner than its contact slop; a flat collider gets this much.
constexpr float MIN_HALF_EXTENT = 0.005f;

// Triggers are found by the tracker; Box2D must not make solid contacts for them.
class SolidOnlyFilter : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
  }
};

b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// The hot passes read a transform as directly as a script cannot (GetTransform is out of line).
Transform& TransformOf(const Component& c) { return c.Object().transform; }

bool Live(const SceneObject& o) { return o.ActiveInHierarchy() && !o.IsDestroyed(); }

bool SamePose(const b2Body& b, const Pose2D& pose) {
  b2Vec2 p = b.GetPosition();
  return p.x == pose.position.x && p.y == pose.position.y && b.GetAngle() == pose.angle;
}

void Place(b2Body& b, const Pose2D& pose) { b.SetTransform({pose.position.x, pose.position.y}, pose.angle); }

}  // namespace

// Inline: every body asks for its pose several times a step, and it is nearly always kept.
inline const Pose2D& PhysicsSystem::PoseOf(Rigidbody2D& rb) {
  const Transform& t = TransformOf(rb);
  if (rb.poseKnown_ && t.WorldStamp() == rb.poseStamp_) [[likely]]
    return rb.pose_;
  return RefreshPose(rb);
}

const Pose2D& PhysicsSystem::RefreshPose(Rigidbody2D& rb) {
  const Transform& t = TransformOf(rb);
  rb.pose_ = Pose2D::Of(t);  // leaves the world values fresh, so the stamp read now is theirs
  rb.poseStamp_ = t.WorldStamp();
  rb.poseKnown_ = true;
  return rb.pose_;
}

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<b2World>(b2Vec2{GRAVITY.x, GRAVITY.y})),
      filter_(std::make_unique<SolidOnlyFilter>()),
      loose_(bodyLoose_, colliderLoose_),
      layers_(CollisionLayers::Global()) {
  world_->SetContactFilter(filter_.get());
}

PhysicsSystem::~PhysicsSystem() {
  // Components normally leave first; any left must not point into the freed world.
  for (Collider2D* c : colliders_) {
    if (!c) continue;
    c->system_ = nullptr;
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
  }
  for (Rigidbody2D* rb : bodies_) {
    if (!rb) continue;
    rb->system_ = nullptr;
    rb->body_ = nullptr;
  }
}

Vec2 PhysicsSystem::LooseVelocity(const Rigidbody2D& rb) const {
  b2Vec2 v = loose_.BodyAt(rb.looseSlot_).velocity;
  return {v.x, v.y};
}

void PhysicsSystem::SetLooseVelocity(Rigidbody2D& rb, Vec2 v) { loose_.BodyAt(rb.looseSlot_).velocity = {v.x, v.y}; }

// ---------------------------------------------------------------- registration

void PhysicsSystem::Add(Collider2D& c) {
  c.id_ = ++nextId_;
  c.slot_ = static_cast<int64_t>(colliders_.size());
  colliders_.push_back(&c);
  colliderLoose_.push_back(0);
}

void PhysicsSystem::Remove(Collider2D& c) {
  // Torn down with its object: the other sides hear the leave. Torn down with the world: silence.
  triggers_.Forget(c, c.Object().IsDestroyed());
  loose_.RemoveBox(c);
  DestroyFixture(c);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  if (c.slot_ >= 0) {
    colliders_[static_cast<size_t>(c.slot_)] = nullptr;
    ++holes_;
  }
  c.slot_ = -1;
}

void PhysicsSystem::Add(Rigidbody2D& rb) {
  rb.version_ = 0;
  rb.slot_ = static_cast<int64_t>(bodies_.size());
  bodies_.push_back(&rb);
  bodyLoose_.push_back(0);
}

void PhysicsSystem::Remove(Rigidbody2D& rb) {
  if (rb.looseSlot_ >= 0) loose_.RemoveBody(rb.looseSlot_);
  if (rb.body_) {
    // Box2D frees the boxes with the body; their colliders must forget them.
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext())
      reinterpret_cast<Collider2D*>(f->GetUserData().pointer)->fixture_ = nullptr;
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
  }
  if (rb.slot_ >= 0) {
    bodies_[static_cast<size_t>(rb.slot_)] = nullptr;
    ++holes_;
  }
  rb.slot_ = -1;
}

void PhysicsSystem::EndOverlaps(Collider2D& c, bool deliverLeaves) { triggers_.Forget(c, deliverLeaves); }

// ---------------------------------------------------------------- the step

void PhysicsSystem::FixedStep(World&, float step) {
  Sync();
  world_->Step(step, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  loose_.Move(step, [this](const LooseTriggers::Body& b) { WriteTransform(*b.rb, b.position, b.angle); });
  ++steps_;
  WriteBack();
  SweepRemoved();
  triggers_.Update(*world_, loose_);
}

// The lists close up only once a quarter of them are holes: each sweep renumbers every item
// after the first hole, a write into every body and box, and projectiles die every step. The
// passes skip the holes meanwhile, in the same order.
void PhysicsSystem::SweepRemoved() {
  if (holes_ == 0 || holes_ * 4 < bodies_.size() + colliders_.size()) return;
  holes_ = 0;
  auto sweep = [](auto& list, std::vector<uint8_t>& loose) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i)
      if (auto* item = list[i]) {
        item->slot_ = static_cast<int64_t>(kept);
        loose[kept] = loose[i];
        list[kept++] = item;
      }
    list.resize(kept);
    loose.resize(kept);
  };
  sweep(bodies_, bodyLoose_);
  sweep(colliders_, colliderLoose_);
}

void PhysicsSystem::Sync() {
  SweepRemoved();  // removals leave holes; closing them now and then keeps each removal O(1)
  for (Rigidbody2D* rb : bodies_)
    if (rb) SyncBody(*rb);
  // A loose body's boxes were seen with it, while its components were at hand; the flags say
  // which without reading the components again.
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (!colliderLoose_[i] && colliders_[i]) SyncCollider(*colliders_[i]);
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (!bodyLoose_[i] && bodies_[i]) FinishBody(*bodies_[i]);
  loose_.PlaceChanged();
}

void PhysicsSystem::SyncBody(Rigidbody2D& rb) {
  bool live = Live(rb.Object());
  Transform& t = TransformOf(rb);
  if (rb.looseSlot_ >= 0 || (!rb.body_ && rb.bodyType == BodyType::Kinematic)) {
    // Kinematic without a Box2D body: loose until a solid box says otherwise (SyncCollider).
    if (rb.bodyType == BodyType::Kinematic) return SyncLooseBody(rb, live);
    Unloose(rb);
  }
  if (!rb.body_) {
    const Pose2D& pose = PoseOf(rb);
    CreateBody(rb, pose.position, pose.angle, rb.velocity_, 0);
  }
  ApplyBodySettings(rb);
  b2Body& b = *rb.body_;
  // A kinematic body waits for FinishBody, which knows whether its boxes leave it loose: boxes put
  // into Box2D's broad phase and taken out again in one frame cost a search of its move list each.
  bool enabled = live;
  if (b.IsEnabled() != enabled && !(enabled && b.GetType() == b2_kinematicBody)) b.SetEnabled(enabled);
  if (!live) return;  // a body being torn down needs no pose
  const Pose2D& pose = PoseOf(rb);
  if (b.GetType() == b2_dynamicBody) {
    if (t.Version() != rb.version_) {
      Place(b, pose);
      b.SetAwake(true);
    }
  } else if (!SamePose(b, pose)) {
    Place(b, pose);
  }
  rb.version_ = t.Version();
}

void PhysicsSystem::SyncLooseBody(Rigidbody2D& rb, bool live) {
  Transform& t = TransformOf(rb);
  rb.pendingForce_ = {};  // forces move only dynamic bodies
  // Nothing runs between this sync and the step's write-back that could change the tree.
  const SceneObject& o = rb.Object();
  bool alone = !o.Parent() && o.Children().empty();
  if (rb.looseSlot_ < 0) {
    const Pose2D& pose = PoseOf(rb);
    loose_.AddBody(rb, {pose.position.x, pose.position.y}, pose.angle, {rb.velocity_.x, rb.velocity_.y}, 0, live);
    SetAlone(rb, alone);
    rb.builtFixedRotation_ = rb.fixedRotation;
    rb.massDirty_ = true;
    rb.version_ = t.Version();
    return;
  }
  SetAlone(rb, alone);
  loose_.SetLive(rb.looseSlot_, live);
  if (live) {  // a body being torn down needs no pose
    const Pose2D& pose = PoseOf(rb);
    const LooseTriggers::Body& b = loose_.BodyAt(rb.looseSlot_);
    if (!(b.position.x == pose.position.x && b.position.y == pose.position.y && b.angle == pose.angle))
      loose_.SetPose(rb.looseSlot_, {pose.position.x, pose.position.y}, pose.angle);
    rb.version_ = t.Version();
  }
  // The colliders are on the body's own object: active with it.
  int32_t first = loose_.BodyAt(rb.looseSlot_).firstBox;
  if (first < 0) return;
  const LooseTriggers::Box& only = loose_.Boxes()[static_cast<size_t>(first)];
  if (only.next < 0) {
    Collider2D& c = *only.collider;
    SyncLooseCollider(c, rb, live && c.Enabled());
    return;
  }
  scratch_.clear();
  for (int32_t i = first; i >= 0; i = loose_.Boxes()[static_cast<size_t>(i)].next)
    scratch_.push_back(loose_.Boxes()[static_cast<size_t>(i)].collider);
  // Once one is solid the body is in Box2D and the others are fixtures, seen in the collider pass.
  for (Collider2D* c : scratch_)
    if (!SyncLooseCollider(*c, rb, live && c->Enabled())) return;
}

// A loose body into Box2D, where it stands and as fast as it goes; its boxes become fixtures.
void PhysicsSystem::Unloose(Rigidbody2D& rb) {
  if (rb.looseSlot_ < 0) return;
  const LooseTriggers::Body& b = loose_.BodyAt(rb.looseSlot_);
  // A body that became static stops, as Box2D stops a body whose type it sets to static.
  bool stops = rb.bodyType == BodyType::Static;
  CreateBody(rb, {b.position.x, b.position.y}, b.angle, stops ? Vec2{} : Vec2{b.velocity.x, b.velocity.y},
             stops ? 0 : b.spin);
  std::vector<Collider2D*> boxes;
  for (int32_t i = b.firstBox; i >= 0; i = loose_.Boxes()[static_cast<size_t>(i)].next)
    boxes.push_back(loose_.Boxes()[static_cast<size_t>(i)].collider);
  loose_.RemoveBody(rb.looseSlot_);
  for (Collider2D* c : boxes) CreateFixture(*c, *rb.body_);
}

// A Box2D body that has become loose leaves Box2D: its pose, velocity and boxes go into a record.
void PhysicsSystem::MakeLoose(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  b2Vec2 v = b->GetLinearVelocity();
  int32_t slot = loose_.AddBody(rb, b->GetPosition(), b->GetAngle(), v, b->GetAngularVelocity(), true);
  std::vector<b2Fixture*> fixtures;  // Box2D lists them newest first
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
  for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
    auto* c = reinterpret_cast<Collider2D*>((*it)->GetUserData().pointer);
    c->fixture_ = nullptr;
    loose_.SetBox(slot, *c, *static_cast<const b2PolygonShape*>((*it)->GetShape()), (*it)->GetFilterData());
  }
  world_->DestroyBody(b);
  rb.body_ = nullptr;
}

void PhysicsSystem::CreateBody(Rigidbody2D& rb, Vec2 position, float angle, Vec2 velocity, float spin) {
  b2BodyDef def;
  def.type = ToBox2D(rb.bodyType);
  def.position = {position.x, position.y};
  def.angle = angle;
  def.linearVelocity = {velocity.x, velocity.y};
  def.angularVelocity = spin;
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = rb.fixedRotation;
  def.enabled = Live(rb.Object()) && def.type != b2_kinematicBody;  // see SyncBody
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.builtFixedRotation_ = rb.fixedRotation;
  rb.massDirty_ = true;
  rb.version_ = rb.GetTransform().Version();
}

void PhysicsSystem::ApplyBodySettings(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  if (!b) return;
  b2BodyType type = ToBox2D(rb.bodyType);
  if (b->GetType() != type) {
    b->SetType(type);  // keeps the velocity, except that a static body stops
    rb.massDirty_ = true;
  }
  if (b->GetGravityScale() != rb.gravityScale) b->SetGravityScale(rb.gravityScale);
  if (rb.builtFixedRotation_ != rb.fixedRotation) {
    b->SetFixedRotation(rb.fixedRotation);
    rb.builtFixedRotation_ = rb.fixedRotation;
    rb.massDirty_ = true;
  }
}

void PhysicsSystem::FinishBody(Rigidbody2D& rb) {
  Vec2 force = rb.pendingForce_;
  rb.pendingForce_ = {};
  if (rb.body_) UpdateLoose(rb, Live(rb.Object()));
  b2Body* b = rb.body_;
  if (!b || !b->IsEnabled() || b->GetType() != b2_dynamicBody) return;  // forces move only dynamic bodies
  if (rb.massDirty_ || rb.mass != rb.builtMass_) ApplyMass(rb);
  if (force.x != 0 || force.y != 0) b->ApplyForceToCenter({force.x, force.y}, true);
}

void PhysicsSystem::ApplyMass(Rigidbody2D& rb) {
  float target = rb.mass;
  if (!(target > 0)) {
    if (rb.mass != rb.builtMass_) Log::Warning(rb.Object().Path() + ": Rigidbody2D mass must be above 0; using 1");
    target = 1;
  }
  // Box2D spreads mass by area; keep its inertia and centre, scaled to the wanted mass.
  b2Body& b = *rb.body_;
  b.ResetMassData();
  b2MassData md;
  b.GetMassData(&md);
  if (md.mass > 0) md.I *= target / md.mass;
  md.mass = target;
  b.SetMassData(&md);
  rb.builtMass_ = rb.mass;
  rb.massDirty_ = false;
}

void PhysicsSystem::SyncCollider(Collider2D& c) {
  Rigidbody2D* rb = c.AttachedRigidbody();
  if (rb && rb->looseSlot_ >= 0 && SyncLooseCollider(c, *rb, c.IsActiveAndEnabled())) return;
  // Only a standing box or a new own body needs the pose of a box that stands in nothing.
  bool posed = Live(c.Object()) || (!rb && !c.ownBody_);
  // A collider's rigid body is on its own object: the same transform, so the same pose.
  Pose2D pose = !posed ? Pose2D{} : rb ? PoseOf(*rb) : Pose2D::Of(c.GetTransform());
  b2Body* host = nullptr;
  if (rb && rb->body_) {
    host = rb->body_;
    if (c.ownBody_) {  // a rigid body arrived after the collider stood alone
      DestroyFixture(c);
      world_->DestroyBody(c.ownBody_);
      c.ownBody_ = nullptr;
    }
  } else if (!rb) {
    host = SyncOwnBody(c, pose);
  }
  if (!host || !c.IsActiveAndEnabled()) {
    DestroyFixture(c);
    return;
  }
  Collider2D::LocalBox box = c.BoxIn(pose);
  if (c.fixture_ && (c.fixture_->GetBody() != host || !(c.built_ == box))) DestroyFixture(c);
  if (!c.fixture_) {
    c.built_ = box;
    CreateFixture(c, *host);
  }
  bool refilter = false;
  if (c.fixture_->IsSensor() != c.isTrigger) {
    c.fixture_->SetSensor(c.isTrigger);
    refilter = true;  // solid contacts made before must go, or come
  }
  const CollisionLayers& layers = layers_;
  if (c.builtLayer_ != c.layer.index || c.builtLayersVersion_ != layers.Version()) {
    c.fixture_->SetFilterData(FilterOf(c));  // refilters too
    refilter = false;
  }
  if (refilter) c.fixture_->Refilter();
}

b2Body* PhysicsSystem::SyncOwnBody(Collider2D& c, const Pose2D& pose) {
  bool live = Live(c.Object());
  if (!c.ownBody_) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {pose.position.x, pose.position.y};
    def.angle = pose.angle;
    def.enabled = live;
    c.ownBody_ = world_->CreateBody(&def);
    return c.ownBody_;
  }
  if (c.ownBody_->IsEnabled() != live) c.ownBody_->SetEnabled(live);
  if (live && !SamePose(*c.ownBody_, pose)) Place(*c.ownBody_, pose);
  return c.ownBody_;
}

namespace {

b2PolygonShape ShapeOf(const Collider2D::LocalBox& box) {
  // A box tiny beside its distance from the body's origin leaves Box2D's mass sums nothing but
  // rounding (and its assertions fire), so its least size grows with that distance.
  // Nested scales can make boxes of any size; bounded ones keep those sums finite.
  constexpr float LARGEST = 1e6f;
  b2Vec2 center{std::clamp(box.center.x, -LARGEST, LARGEST), std::clamp(box.center.y, -LARGEST, LARGEST)};
  float least = std::max(MIN_HALF_EXTENT, 1e-3f * (std::fabs(center.x) + std::fabs(center.y)));
  b2PolygonShape shape;
  shape.SetAsBox(std::clamp(box.half.x, least, LARGEST), std::clamp(box.half.y, least, LARGEST), center, 0);
  return shape;
}

}  // namespace

void PhysicsSystem::CreateFixture(Collider2D& c, b2Body& host) {
  b2PolygonShape shape = ShapeOf(c.built_);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1;
  def.friction = 0.4f;
  def.isSensor = c.isTrigger;
  def.filter = FilterOf(c);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.fixture_ = host.CreateFixture(&def);
  MarkMassDirty(&host);
}

// Records what the filter was made from, so a later change of layer or matrix is seen.
b2Filter PhysicsSystem::FilterOf(Collider2D& c) {
  const CollisionLayers& layers = CollisionLayers::Global();
  int index = c.layer.index >= 0 && c.layer.index < static_cast<int>(layers.Names().size()) ? c.layer.index : 0;
  b2Filter f;
  f.categoryBits = layers.Category(index);
  f.maskBits = layers.Mask(index);
  c.builtLayer_ = c.layer.index;
  c.builtLayersVersion_ = layers.Version();
  return f;
}

void PhysicsSystem::MarkMassDirty(b2Body* b) {
  if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer)) rb->massDirty_ = true;
}

void PhysicsSystem::DestroyFixture(Collider2D& c) {
  if (!c.fixture_) return;
  b2Body* b = c.fixture_->GetBody();
  b->DestroyFixture(c.fixture_);
  c.fixture_ = nullptr;
  MarkMassDirty(b);
}

// A loose body alone is written back by the loose move; its flag says so without reading it.
void PhysicsSystem::SetAlone(Rigidbody2D& rb, bool alone) {
  LooseTriggers::Body& b = loose_.BodyAt(rb.looseSlot_);
  uint8_t& flag = bodyLoose_[static_cast<size_t>(rb.slot_)];
  uint8_t want = alone ? LOOSE_ALONE : LOOSE;
  if (b.alone == alone && flag == want) return;  // written only on a change
  b.alone = alone;
  flag = want;
}

void PhysicsSystem::WriteBack() {
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i];
    if (!rb || bodyLoose_[i] == LOOSE_ALONE) continue;
    if (rb->looseSlot_ >= 0) {
      const LooseTriggers::Body& b = loose_.BodyAt(rb->looseSlot_);
      if (b.WritesBack()) WriteTransform(*rb, b.position, b.angle);
      continue;
    }
    b2Body* b = rb->body_;
    if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
    bool moved = b->GetType() == b2_dynamicBody ? b->IsAwake()
                                                : b->GetLinearVelocity().LengthSquared() > 0 || b->GetAngularVelocity() != 0;
    if (moved) WriteTransform(*rb, b->GetPosition(), b->GetAngle());
  }
}

void PhysicsSystem::WriteTransform(Rigidbody2D& rb, b2Vec2 p, float angle) {
  Transform& t = TransformOf(rb);
  float z = t.Position().z;
  bool kept = rb.poseKnown_ && t.WorldStamp() == rb.poseStamp_;
  t.SetPosition({p.x, p.y, z});
  // A new position leaves the turn, the facing and the scale as they were: the kept pose needs
  // only its position, read back as the transform now gives it.
  if (kept) {
    rb.pose_.position = Pose2D::PlanePosition(t.Position());
    rb.poseStamp_ = t.WorldStamp();
  }
  if (!rb.fixedRotation) {
    const Pose2D& pose = PoseOf(rb);
    // Most bodies did not turn: an equal angle needs no remainder sums.
    if (angle != pose.angle && std::fabs(std::remainder(angle - pose.angle, 2 * b2_pi)) > 1e-6f)
      t.SetRotation(Pose2D::RotationFor(angle, pose.facingRight));
  }
  rb.version_ = t.Version();
}

// ---------------------------------------------------------------- loose trigger bodies

namespace {

bool TriggersOnly(const b2Body& b) {
  for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
    if (!f->IsSensor()) return false;
  return true;
}

}  // namespace

// Run once the body's boxes are up to date: takes a trigger-only kinematic body out of Box2D.
void PhysicsSystem::UpdateLoose(Rigidbody2D& rb, bool live) {
  b2Body& b = *rb.body_;
  if (live && b.GetType() == b2_kinematicBody && TriggersOnly(b)) return MakeLoose(rb);
  if (b.IsEnabled() == live) return;
  b.SetEnabled(live);
  // Box2D keeps a moving kinematic body awake; one that was off must be woken to move again.
  if (live && b.GetLinearVelocity().LengthSquared() > 0) b.SetAwake(true);
}

// A collider of a loose body: its box in the loose set, or, once it is solid, the body into
// Box2D (false: the collider then goes on as any other).
bool PhysicsSystem::SyncLooseCollider(Collider2D& c, Rigidbody2D& rb, bool active) {
  if (c.ownBody_) {  // a rigid body arrived after the collider stood alone
    DestroyFixture(c);
    world_->DestroyBody(c.ownBody_);
    c.ownBody_ = nullptr;
  }
  if (!active) {
    loose_.RemoveBox(c);
    return true;
  }
  if (!c.isTrigger) {
    Unloose(rb);
    return false;
  }
  Collider2D::LocalBox box = c.BoxIn(PoseOf(rb));
  const CollisionLayers& layers = layers_;
  if (!loose_.Holds(c) || !(c.built_ == box)) {
    c.built_ = box;
    loose_.SetBox(rb.looseSlot_, c, ShapeOf(box), FilterOf(c));
  } else if (c.builtLayer_ != c.layer.index || c.builtLayersVersion_ != layers.Version()) {
    loose_.SetFilter(c, FilterOf(c));
  }
  return true;
}

// ---------------------------------------------------------------- ray casts

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float length) {
  Sync();
  return RayQuery::All(*world_, loose_, origin, direction, length);
}

}  // namespace platform
