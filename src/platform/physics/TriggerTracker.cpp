// Trigger overlaps: a broad-phase query per trigger, an exact test per candidate, a sorted
// diff against the last step, and delivery by handle so that scripts may destroy anything.
#include "platform/physics/TriggerTracker.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <iterator>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LooseTriggers.h"

namespace platform {

namespace {

bool ShapesOverlap(const BoxView& a, const b2AABB& boxA, const BoxView& b) {
  if (!b2TestOverlap(boxA, b.TightBox())) return false;
  // Unturned boxes are their own bounding boxes; only turned ones need the exact test.
  if (a.angle == 0 && b.angle == 0) return true;
  return b2TestOverlap(a.shape, 0, b.shape, 0, a.xf, b.xf);
}

bool LayersMeet(const b2Filter& a, const b2Filter& b) {
  return (a.maskBits & b.categoryBits) != 0 && (b.maskBits & a.categoryBits) != 0;
}

// The boxes a query box meets, with the trigger tests that decide a pair; the exact test always
// runs trigger first so that a pair comes out the same whichever side asked.
class PairQuery : public b2QueryCallback {
 public:
  enum class Seek { Any, TriggersOnly };
  PairQuery(const BoxView& self, const b2AABB& box, Seek seek, std::vector<Collider2D*>& out)
      : self_(self), box_(box), seek_(seek), out_(out) {}
  bool ReportFixture(b2Fixture* other) override { return Report(BoxView::Of(other)); }
  bool Report(const BoxView& other) {
    if (other.collider == self_.collider || other.body == self_.body) return true;
    if (seek_ == Seek::TriggersOnly && !other.sensor) return true;
    if (!LayersMeet(self_.filter, other.filter)) return true;
    if (self_.sensor && other.sensor) {
      // Two triggers meet in both queries; the one made first keeps the pair.
      if (other.collider->Id() < self_.collider->Id()) return true;
      if (ShapesOverlap(self_, box_, other)) out_.push_back(other.collider);
    } else if (self_.sensor) {
      if (ShapesOverlap(self_, box_, other)) out_.push_back(other.collider);
    } else if (ShapesOverlap(other, other.TightBox(), self_)) {
      out_.push_back(other.collider);
    }
    return true;
  }

 private:
  const BoxView& self_;
  b2AABB box_;
  Seek seek_;
  std::vector<Collider2D*>& out_;
};

bool CanReceive(const Collider2D& c) { return c.Object().ActiveInHierarchy() && !c.Object().IsDestroyed(); }

// Every component of the receiver's object hears about the other collider.
void DeliverTo(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, bool enter) {
  Collider2D* r = receiver.Get();
  if (!r || !other || !CanReceive(*r)) return;
  std::vector<Ref<Component>> listeners;
  for (auto& c : r->Object().Components()) listeners.emplace_back(c.get());
  for (auto& l : listeners) {
    Component* c = l.Get();
    Collider2D* o = other.Get();
    if (!c || !o) continue;
    if (enter) c->OnTriggerEnter(*o);
    else c->OnTriggerLeave(*o);
  }
}

}  // namespace

// Every trigger pair is found from one of its sides: from each trigger, or, when solid boxes are
// fewer, from each solid box, plus from the triggers whose layers meet another trigger's. Box2D's
// boxes are read from its bodies and the loose ones from their packed records; the pairs are
// sorted after, so the order they are found in does not matter.
void TriggerTracker::FindPairs(b2World& world, const LooseTriggers& loose) {
  found_.clear();
  triggers_.clear();
  solids_.clear();
  uint16_t triggerCategories = 0, triggerMasks = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (!b->IsEnabled()) continue;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      if (!f->IsSensor()) {
        solids_.push_back(f);
        continue;
      }
      triggers_.push_back(f);
      triggerCategories |= f->GetFilterData().categoryBits;
      triggerMasks |= f->GetFilterData().maskBits;
    }
  }
  // The loose boxes in the tree (a parked body's are not), counted by filter.
  size_t looseCount = 0;
  for (const LooseTriggers::FilterCount& f : loose.FiltersInTree()) {
    if (f.count == 0) continue;
    looseCount += static_cast<size_t>(f.count);
    triggerCategories |= f.filter.categoryBits;
    triggerMasks |= f.filter.maskBits;
  }
  if (triggers_.empty() && looseCount == 0) return;
  bool fromSolids = solids_.size() < triggers_.size() + looseCount;
  if (fromSolids)
    for (b2Fixture* f : solids_) Query(world, loose, BoxView::Of(f), true);
  auto meetsTriggers = [&](const b2Filter& filter) {
    return (filter.maskBits & triggerCategories) != 0 && (filter.categoryBits & triggerMasks) != 0;
  };
  for (b2Fixture* f : triggers_)
    if (!fromSolids || meetsTriggers(f->GetFilterData())) Query(world, loose, BoxView::Of(f), fromSolids);
  bool looseAsk = !fromSolids;
  for (const LooseTriggers::FilterCount& f : loose.FiltersInTree()) looseAsk |= f.count > 0 && meetsTriggers(f.filter);
  if (looseAsk)
    for (const LooseTriggers::Box& box : loose.Boxes())
      if (box.proxy >= 0 && (!fromSolids || meetsTriggers(box.filter)))
        Query(world, loose, loose.View(*box.collider), fromSolids);
  std::sort(found_.begin(), found_.end());
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
}

void TriggerTracker::Query(b2World& world, const LooseTriggers& loose, const BoxView& self, bool triggersOnly) {
  touching_.clear();
  b2AABB box = self.TightBox();
  PairQuery query(self, box, triggersOnly ? PairQuery::Seek::TriggersOnly : PairQuery::Seek::Any, touching_);
  world.QueryAABB(&query, box);
  loose.Query(box, [&](const BoxView& other) { return query.Report(other); });
  Collider2D* c = self.collider;
  for (Collider2D* o : touching_)
    found_.push_back(c->Id() < o->Id() ? Pair{c->Id(), o->Id(), c, o} : Pair{o->Id(), c->Id(), o, c});
}

void TriggerTracker::Update(b2World& world, const LooseTriggers& loose) {
  FindPairs(world, loose);
  std::vector<Pair> left, entered;
  std::set_difference(pairs_.begin(), pairs_.end(), found_.begin(), found_.end(), std::back_inserter(left));
  std::set_difference(found_.begin(), found_.end(), pairs_.begin(), pairs_.end(), std::back_inserter(entered));
  pairs_.swap(found_);
  if (left.empty() && entered.empty()) return;
  for (const Pair& p : left) --p.first->pairCount_, --p.second->pairCount_;
  for (const Pair& p : entered) ++p.first->pairCount_, ++p.second->pairCount_;

  struct Report {
    Ref<Collider2D> first, second;
    bool enter;
  };
  std::vector<Report> reports;
  for (const Pair& p : left) reports.push_back({p.first, p.second, false});
  for (const Pair& p : entered) reports.push_back({p.first, p.second, true});
  for (const Report& r : reports) {
    DeliverTo(r.first, r.second, r.enter);
    DeliverTo(r.second, r.first, r.enter);
  }
}

void TriggerTracker::Forget(const Collider2D& collider, bool deliverLeaves) {
  if (collider.pairCount_ == 0) return;  // most colliders leave touching nothing: no search
  std::vector<Ref<Collider2D>> others;
  auto gone = [&](const Pair& p) {
    if (p.first != &collider && p.second != &collider) return false;
    Collider2D* other = p.first == &collider ? p.second : p.first;
    --other->pairCount_;
    others.emplace_back(other);
    return true;
  };
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), gone), pairs_.end());
  const_cast<Collider2D&>(collider).pairCount_ = 0;
  if (!deliverLeaves) return;
  Ref<Collider2D> self(const_cast<Collider2D*>(&collider));
  for (auto& o : others) DeliverTo(o, self, false);
}

}  // namespace platform

