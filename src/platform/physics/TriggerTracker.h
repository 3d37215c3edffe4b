// Which collider pairs with a trigger overlap, step after step, and the enter/leave reports
// that follow from the changes. Overlaps are found here rather than by Box2D's contacts, which
// leave out pairs of non-dynamic bodies. Boxes turned about z are tested exactly, unturned ones
// by their bounds (touching counts as overlapping).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class b2Fixture;
class b2World;

namespace platform {

class Collider2D;
class LooseTriggers;
struct BoxView;

class TriggerTracker {
 public:
  // Finds the pairs overlapping now among these colliders' fixtures, then delivers the leaves
  // and enters against the last pairs. Scripts run during delivery.
  void Update(b2World& world, const LooseTriggers& loose);
  // Drops every pair with this collider; the other sides get their leave when asked.
  void Forget(const Collider2D& collider, bool deliverLeaves);
  size_t PairCount() const { return pairs_.size(); }

 private:
  struct Pair {
    uint64_t a = 0, b = 0;  // collider ids, a < b
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
  };
  void FindPairs(b2World& world, const LooseTriggers& loose);
  void Query(b2World& world, const LooseTriggers& loose, const BoxView& self, bool triggersOnly);

  std::vector<Pair> pairs_;  // sorted; every collider here is alive
  std::vector<Pair> found_;
  std::vector<b2Fixture*> triggers_, solids_;  // kept to save allocations
  std::vector<Collider2D*> touching_;
};

}  // namespace platform
