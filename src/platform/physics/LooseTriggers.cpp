// Keeping the loose trigger boxes' tree in step with their fixtures.
#include "platform/physics/LooseTriggers.h"

#include <box2d/box2d.h>

#include "platform/core/FloatBits.h"
#include "platform/physics/Collider2D.h"

namespace platform {

LooseTriggers::LooseTriggers() : tree_(std::make_unique<b2DynamicTree>()) {}
LooseTriggers::~LooseTriggers() = default;

void LooseTriggers::Place(Collider2D& c, const b2Vec2& displacement) {
  const b2Transform& pose = c.fixture_->GetBody()->GetTransform();
  Collider2D::LoosePlace place{{FloatBits(pose.p.x), FloatBits(pose.p.y),
                                FloatBits(pose.q.s), FloatBits(pose.q.c)},
                               c.fixture_, c.built_};
  // Unmoved since it was placed: the box is the same and its fat box, however it was last
  // moved, still holds it, so there is nothing to do and nothing to work out.
  bool still = displacement.x == 0 && displacement.y == 0 && place == c.loosePlace_;
  if (c.looseProxy_ >= 0 && still) return;
  c.loosePlace_ = place;
  b2AABB box;
  c.fixture_->GetShape()->ComputeAABB(&box, pose, 0);
  if (c.looseProxy_ < 0) {
    c.looseProxy_ = tree_->CreateProxy(box, &c);
    return;
  }
  // A box still inside its fat box needs nothing; with no displacement given the tree would
  // shrink a fast box's predicted bounds and re-insert it.
  if (displacement.x == 0 && displacement.y == 0 && tree_->GetFatAABB(c.looseProxy_).Contains(box)) return;
  tree_->MoveProxy(c.looseProxy_, box, displacement);
}

void LooseTriggers::Drop(Collider2D& c) {
  if (c.looseProxy_ < 0) return;
  tree_->DestroyProxy(c.looseProxy_);
  c.looseProxy_ = -1;
}

b2Fixture* LooseTriggers::FixtureAt(int32_t proxy) const {
  return static_cast<Collider2D*>(tree_->GetUserData(proxy))->fixture_;
}

bool LooseTriggers::Holds(const Collider2D& c) const { return c.looseProxy_ >= 0; }

}  // namespace platform
