// The loose bodies' records, their step and their boxes' tree.
#include "platform/physics/LooseTriggers.h"

#include "platform/physics/Rigidbody2D.h"

namespace platform {

// The view borrows the fixture's shape and copies its transform and filter, so it describes the
// pose at the time of the call and must not outlive the fixture.
BoxView BoxView::Of(b2Fixture* f) {
  BoxView v;
  v.collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
  v.shape = f->GetShape();
  v.xf = f->GetBody()->GetTransform();
  v.angle = f->GetBody()->GetAngle();
  v.filter = f->GetFilterData();
  v.body = f->GetBody();
  v.sensor = f->IsSensor();
  return v;
}

b2AABB BoxView::TightBox() const {
  b2AABB box;
  shape->ComputeAABB(&box, xf, 0);
  return box;
}

namespace {

// A slot of -1 (a component not registered, or already removed) or one past the end is ignored.
void SetFlag(std::vector<uint8_t>& flags, int64_t slot, bool on) {
  if (slot >= 0 && static_cast<size_t>(slot) < flags.size()) flags[static_cast<size_t>(slot)] = on;
}

}  // namespace

LooseTriggers::LooseTriggers(std::vector<uint8_t>& bodyFlags, std::vector<uint8_t>& boxFlags)
    : bodyFlags_(bodyFlags), boxFlags_(boxFlags), tree_(std::make_unique<b2DynamicTree>()) {}
// Colliders and rigid bodies may outlive the set; an index left in them would point into freed
// vectors.
LooseTriggers::~LooseTriggers() {
  for (Box& b : boxes_) b.collider->looseBox_ = -1;
  for (Body& b : bodies_) b.rb->looseSlot_ = -1;
}

// The returned index is also kept in the rigid body. It can change whenever another body is
// removed, and the append can move the records, so hold neither an index nor a Body reference
// across such calls.
int32_t LooseTriggers::AddBody(Rigidbody2D& rb, b2Vec2 position, float angle, b2Vec2 velocity, float spin, bool live) {
  Body b;
  b.position = position;
  b.angle = angle;
  b.rotation.Set(angle);
  b.velocity = velocity;
  b.spin = spin;
  b.rb = &rb;
  b.live = live;
  bodies_.push_back(b);
  rb.looseSlot_ = static_cast<int32_t>(bodies_.size() - 1);
  SetFlag(bodyFlags_, rb.slot_, true);
  return rb.looseSlot_;
}

// Removal fills the gap with the last record. With bodies 0 to 3, removing 1 moves 3 into its
// place, so that body's looseSlot_ and the `body` of each of its boxes become 1. The loop reads
// firstBox afresh each time because RemoveBoxAt changes the head and renumbers boxes.
void LooseTriggers::RemoveBody(int32_t index) {
  while (bodies_[static_cast<size_t>(index)].firstBox >= 0) RemoveBoxAt(bodies_[static_cast<size_t>(index)].firstBox);
  bodies_[static_cast<size_t>(index)].rb->looseSlot_ = -1;
  SetFlag(bodyFlags_, bodies_[static_cast<size_t>(index)].rb->slot_, false);
  auto last = static_cast<int32_t>(bodies_.size() - 1);
  if (index != last) {
    Body& moved = bodies_[static_cast<size_t>(index)] = bodies_.back();
    moved.rb->looseSlot_ = index;
    for (int32_t i = moved.firstBox; i >= 0; i = boxes_[static_cast<size_t>(i)].next)
      boxes_[static_cast<size_t>(i)].body = index;
  }
  bodies_.pop_back();
}

// The tree is not touched here: the boxes are queued and go in at the new pose with PlaceChanged.
void LooseTriggers::SetPose(int32_t index, b2Vec2 position, float angle) {
  Body& b = BodyAt(index);
  b.position = position;
  b.angle = angle;
  b.rotation.Set(angle);
  for (int32_t i = b.firstBox; i >= 0; i = boxes_[static_cast<size_t>(i)].next) {
    Unplaced(boxes_[static_cast<size_t>(i)]);
  }
}

void LooseTriggers::ChangeLive(int32_t index, bool live) {
  Body& b = BodyAt(index);
  b.live = live;
  for (int32_t i = b.firstBox; i >= 0; i = boxes_[static_cast<size_t>(i)].next) {
    Box& box = boxes_[static_cast<size_t>(i)];
    if (live) {
      Unplaced(box);
    } else {
      // Parking takes effect at once, while going live waits for PlaceChanged. `placed` is left
      // alone, so a parked box can count as placed without a proxy and is queued again when its
      // body goes live.
      Unplace(box);
    }
  }
}

void LooseTriggers::SetBox(int32_t body, Collider2D& c, const b2PolygonShape& shape, const b2Filter& filter) {
  if (c.looseBox_ >= 0 && boxes_[static_cast<size_t>(c.looseBox_)].body != body) RemoveBox(c);
  if (c.looseBox_ < 0) {
    // Appended: the body's boxes stay in the order their fixtures would be made.
    Box box;
    box.collider = &c;
    box.body = body;
    auto index = static_cast<int32_t>(boxes_.size());
    int32_t tail = BodyAt(body).firstBox;
    while (tail >= 0 && boxes_[static_cast<size_t>(tail)].next >= 0) tail = boxes_[static_cast<size_t>(tail)].next;
    box.prev = tail;
    if (tail >= 0) boxes_[static_cast<size_t>(tail)].next = index;
    else BodyAt(body).firstBox = index;
    boxes_.push_back(box);
    shapes_.push_back(shape);
    c.looseBox_ = index;
    SetFlag(boxFlags_, c.slot_, true);
  }
  Box& box = boxes_[static_cast<size_t>(c.looseBox_)];
  b2PolygonShape& kept = shapes_[static_cast<size_t>(c.looseBox_)];
  kept = shape;
  // The extreme corners are kept so that TightBox need not visit the vertices of an unturned body.
  box.lower = box.upper = kept.m_vertices[0];
  for (int32 i = 1; i < kept.m_count; ++i) {
    box.lower = b2Min(box.lower, kept.m_vertices[i]);
    box.upper = b2Max(box.upper, kept.m_vertices[i]);
  }
  // Counts cover boxes with a proxy; for a box without one, Place counts the new filter later.
  if (box.proxy >= 0) CountFilter(box.filter, -1), CountFilter(filter, 1);
  box.filter = filter;
  Unplaced(box);
}

void LooseTriggers::SetFilter(Collider2D& c, const b2Filter& filter) {
  if (c.looseBox_ < 0) return;
  Box& box = boxes_[static_cast<size_t>(c.looseBox_)];
  if (box.proxy >= 0) CountFilter(box.filter, -1), CountFilter(filter, 1);
  box.filter = filter;
}

// Filters are matched by category and mask alone. An entry whose count falls to 0 stays in the
// list, so readers must look at the count.
void LooseTriggers::CountFilter(const b2Filter& filter, int32_t change) {
  for (FilterCount& f : filters_)
    if (f.filter.categoryBits == filter.categoryBits && f.filter.maskBits == filter.maskBits) {
      f.count += change;
      return;
    }
  filters_.push_back({filter, change});
}

void LooseTriggers::RemoveBox(Collider2D& c) {
  if (c.looseBox_ >= 0) RemoveBoxAt(c.looseBox_);
}

// The box is unlinked before the last one takes its index, so the moved box's links are already
// right if it was a neighbour. With a body's boxes 0, 1, 2 and 1 removed, 0 and 2 are joined
// first, then 2 becomes 1 and 0's `next` is set to 1. shapes_ must get the same swap to stay
// beside boxes_.
void LooseTriggers::RemoveBoxAt(int32_t index) {
  Box& box = boxes_[static_cast<size_t>(index)];
  Unplace(box);
  box.collider->looseBox_ = -1;
  SetFlag(boxFlags_, box.collider->slot_, false);
  if (box.prev >= 0) boxes_[static_cast<size_t>(box.prev)].next = box.next;
  else bodies_[static_cast<size_t>(box.body)].firstBox = box.next;
  if (box.next >= 0) boxes_[static_cast<size_t>(box.next)].prev = box.prev;
  auto last = static_cast<int32_t>(boxes_.size() - 1);
  if (index != last) {
    Box& moved = boxes_[static_cast<size_t>(index)] = boxes_.back();
    shapes_[static_cast<size_t>(index)] = shapes_.back();
    if (moved.prev >= 0) boxes_[static_cast<size_t>(moved.prev)].next = index;
    else bodies_[static_cast<size_t>(moved.body)].firstBox = index;
    if (moved.next >= 0) boxes_[static_cast<size_t>(moved.next)].prev = index;
    moved.collider->looseBox_ = index;
  }
  boxes_.pop_back();
  shapes_.pop_back();
}

// What Box2D's polygon bounds give for the body's pose. Unturned, a corner moves by the position
// alone and rounding keeps the order of corners, so the kept extreme corners give the same box.
b2AABB LooseTriggers::TightBox(const Box& box, const Body& body) const {
  b2AABB aabb;
  if (body.rotation.s == 0 && body.rotation.c == 1) {
    b2Vec2 r(b2_polygonRadius, b2_polygonRadius);
    aabb.lowerBound = (box.lower + body.position) - r;
    aabb.upperBound = (box.upper + body.position) + r;
    return aabb;
  }
  // The index comes from the address, so `box` must be the element in boxes_ and not a copy.
  size_t index = static_cast<size_t>(&box - boxes_.data());
  shapes_[index].ComputeAABB(&aabb, b2Transform(body.position, body.rotation), 0);
  return aabb;
}

void LooseTriggers::Place(Box& box, const Body& body) {
  b2AABB aabb = TightBox(box, body);
  if (box.proxy < 0) {
    // The proxy carries the collider rather than a box index, so renumbering boxes leaves the tree
    // valid.
    box.proxy = tree_->CreateProxy(aabb, box.collider);
    CountFilter(box.filter, 1);
    return;
  }
  // A box still inside its fat box needs nothing; with no displacement given the tree would
  // shrink a fast box's predicted bounds and re-insert it.
  if (!tree_->GetFatAABB(box.proxy).Contains(aabb)) tree_->MoveProxy(box.proxy, aabb, b2Vec2_zero);
}

void LooseTriggers::Unplace(Box& box) {
  if (box.proxy < 0) return;
  tree_->DestroyProxy(box.proxy);
  box.proxy = -1;
  CountFilter(box.filter, -1);
}

// A new Box starts with `placed` true although it has no proxy yet, which is what lets its first
// call here queue it. Once false, further changes do not queue it again.
void LooseTriggers::Unplaced(Box& box) {
  if (!box.placed) return;
  box.placed = false;
  unplaced_.push_back(box.collider);
}

void LooseTriggers::PlaceChanged() {
  for (Collider2D* c : unplaced_) {
    if (c->looseBox_ < 0) continue;  // gone from the set since
    Box& box = boxes_[static_cast<size_t>(c->looseBox_)];
    // A collider removed and added again before this pass is listed twice; the first entry has
    // already placed it.
    if (box.placed) continue;
    box.placed = true;
    const Body& body = bodies_[static_cast<size_t>(box.body)];
    if (body.live) Place(box, body);
  }
  unplaced_.clear();
}

// Runs after every body has moved. The displacement lets the tree stretch the fat box ahead of the
// motion, so a steadily moving box is re-inserted less often.
void LooseTriggers::MoveBoxes() {
  for (Box& box : boxes_) {
    const Body& b = bodies_[static_cast<size_t>(box.body)];
    if (b.moved && box.proxy >= 0) tree_->MoveProxy(box.proxy, TightBox(box, b), b.displacement);
  }
}

// The collider must be held here, since its index is used unchecked. The shape pointer leads into
// shapes_ and lasts until boxes are added or removed.
BoxView LooseTriggers::View(const Collider2D& c) const {
  const Box& box = boxes_[static_cast<size_t>(c.looseBox_)];
  const Body& body = bodies_[static_cast<size_t>(box.body)];
  BoxView v;
  v.collider = box.collider;
  v.shape = &shapes_[static_cast<size_t>(c.looseBox_)];
  v.xf = b2Transform(body.position, body.rotation);
  v.angle = body.angle;
  v.filter = box.filter;
  // Of puts a b2Body here and this a Rigidbody2D, so the pointer serves for comparing identity and
  // must not be cast back blindly.
  v.body = body.rb;
  v.sensor = true;
  return v;
}

}  // namespace platform
