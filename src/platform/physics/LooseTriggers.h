// Kinematic bodies that carry trigger boxes only. Nothing can push them and they push nothing, so
// they have no Box2D body at all: each is one packed record (pose, velocity, its boxes), moved
// here each step exactly as Box2D moves a kinematic body, and their boxes live in a tree of ours.
// The records are read from the components only when those change (see PhysicsSystem).
#pragma once

#include <box2d/box2d.h>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

class Rigidbody2D;

// A box the trigger pass and ray casts can test, whether Box2D or the loose set holds it.
struct BoxView {
  Collider2D* collider = nullptr;
  const b2Shape* shape = nullptr;
  b2Transform xf;
  float angle = 0;
  b2Filter filter;
  const void* body = nullptr;  // boxes of one body never pair
  bool sensor = false;

  static BoxView Of(b2Fixture* f);
  b2AABB TightBox() const;
};

class LooseTriggers {
 public:
  struct Body {
    b2Vec2 position;
    float angle = 0;
    b2Rot rotation;       // of angle
    b2Vec2 velocity;
    float spin = 0;       // radians a second
    b2Vec2 displacement;  // the last step's, while `moved`
    Rigidbody2D* rb = nullptr;
    int32_t firstBox = -1;
    bool live = true;   // parked while its object is inactive or destroyed: no boxes in the tree
    bool moved = false;
    // Its object has no parent and no children as of the last sync: no other body's write-back
    // reads or changes its transform, so the step writes it back as it moves the body.
    bool alone = false;
    // Whether a step writes its transform back (a body standing still keeps the one it has).
    bool WritesBack() const { return live && (velocity.LengthSquared() > 0 || spin != 0); }
  };
  struct Box {
    Collider2D* collider = nullptr;
    int32_t body = -1;
    int32_t proxy = -1;
    int32_t next = -1, prev = -1;  // the body's boxes
    b2Vec2 lower, upper;           // its least and greatest corner, in the body's frame
    b2Filter filter;
    bool placed = true;            // the tree holds its box as the body stands now
  };

  // The flags, by the physics system's slots of bodies and colliders, are kept set while a body
  // or a box is here.
  LooseTriggers(std::vector<uint8_t>& bodyFlags, std::vector<uint8_t>& boxFlags);
  ~LooseTriggers();
  LooseTriggers(const LooseTriggers&) = delete;
  LooseTriggers& operator=(const LooseTriggers&) = delete;

  // Records for the body (given its pose and velocity) and its boxes.
  int32_t AddBody(Rigidbody2D& rb, b2Vec2 position, float angle, b2Vec2 velocity, float spin, bool live);
  void RemoveBody(int32_t body);  // its boxes too
  void SetPose(int32_t body, b2Vec2 position, float angle);
  void SetLive(int32_t body, bool live) {
    if (BodyAt(body).live != live) ChangeLive(body, live);
  }
  // The collider's box in its body's frame (as Box2D's fixture would be built), and its filter.
  void SetBox(int32_t body, Collider2D& c, const b2PolygonShape& shape, const b2Filter& filter);
  void SetFilter(Collider2D& c, const b2Filter& filter);
  void RemoveBox(Collider2D& c);

  Body& BodyAt(int32_t body) { return bodies_[static_cast<size_t>(body)]; }
  const Body& BodyAt(int32_t body) const { return bodies_[static_cast<size_t>(body)]; }
  const std::vector<Box>& Boxes() const { return boxes_; }
  const b2PolygonShape& ShapeOf(const Collider2D& c) const { return shapes_[static_cast<size_t>(c.looseBox_)]; }
  const b2Filter& FilterOf(const Collider2D& c) const { return boxes_[static_cast<size_t>(c.looseBox_)].filter; }

  // Boxes whose body or shape changed since they were placed go into the tree where they stand.
  // Called at the end of every sync that may have changed one.
  void PlaceChanged();
  // One step of every live body, as Box2D's solver moves a kinematic body, and their boxes moved
  // in the tree with the step's displacement (re-inserted only when they outrun their fat box).
  // A body alone that moved or turns is handed to writeBack(body) right after its move.
  template <typename WriteBack>
  void Move(float h, WriteBack&& writeBack);

  bool Holds(const Collider2D& c) const { return c.looseBox_ >= 0; }
  // The filters of the boxes in the tree, each with how many have it (few: one per layer used).
  struct FilterCount {
    b2Filter filter;
    int32_t count = 0;
  };
  const std::vector<FilterCount>& FiltersInTree() const { return filters_; }
  BoxView View(const Collider2D& c) const;
  // Visits the view of every loose box whose fat box meets the box; stops when the visitor
  // returns false.
  template <typename Visit>
  void Query(const b2AABB& box, Visit&& visit) const;
  const b2DynamicTree& Tree() const { return *tree_; }
  Collider2D* ColliderAt(int32_t proxy) const { return static_cast<Collider2D*>(tree_->GetUserData(proxy)); }

 private:
  void ChangeLive(int32_t body, bool live);
  void MoveBoxes();
  b2AABB TightBox(const Box& box, const Body& body) const;
  void Place(Box& box, const Body& body);
  void Unplace(Box& box);
  void RemoveBoxAt(int32_t index);
  void Unplaced(Box& box);
  void CountFilter(const b2Filter& filter, int32_t change);

  std::vector<uint8_t>& bodyFlags_;
  std::vector<uint8_t>& boxFlags_;
  std::unique_ptr<b2DynamicTree> tree_;
  std::vector<Body> bodies_;
  std::vector<Box> boxes_;
  std::vector<b2PolygonShape> shapes_;  // beside boxes_, for the exact tests and ray casts
  std::vector<FilterCount> filters_;
  // Boxes waiting for PlaceChanged; marked and placed within one sync, while no collider can go.
  std::vector<Collider2D*> unplaced_;
};

// Box2D's island solver on a kinematic body: the same clamps and sums, in float.
template <typename WriteBack>
void LooseTriggers::Move(float h, WriteBack&& writeBack) {
  for (Body& b : bodies_) {
    b.moved = false;
    if (!b.live) continue;
    b2Vec2 v = b.velocity;
    float w = b.spin;
    b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
    float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
    if (v.x == 0 && v.y == 0 && w == 0) continue;
    b.position += h * v;
    b.angle += h * w;
    if (w != 0) b.rotation.Set(b.angle);
    b.velocity = v;
    b.spin = w;
    b.displacement = h * v;
    b.moved = true;
    if (b.alone && b.WritesBack()) writeBack(b);
  }
  MoveBoxes();
}

template <typename Visit>
void LooseTriggers::Query(const b2AABB& box, Visit&& visit) const {
  struct Wrapper {
    const LooseTriggers* self;
    Visit* visit;
    bool QueryCallback(int32 id) { return (*visit)(self->View(*self->ColliderAt(id))); }
  } wrapper{this, &visit};
  tree_->Query(&wrapper, box);
}

}  // namespace platform
