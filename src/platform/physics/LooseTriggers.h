// The trigger boxes of kinematic bodies that carry nothing solid. Box2D would give each such
// body an island of its own every step although nothing can push it, so these bodies are kept
// switched off in Box2D and their boxes live in a tree of ours, moved with their velocity.
#pragma once

#include <cstdint>
#include <memory>

struct b2AABB;
class b2DynamicTree;
class b2Fixture;
struct b2Vec2;

namespace platform {

class Collider2D;

class LooseTriggers {
 public:
  LooseTriggers();
  ~LooseTriggers();

  // Puts the collider's box into the tree, or moves it there; the displacement is the box's
  // likely move over the next step, so that a moving box is seldom re-inserted.
  void Place(Collider2D& c, const b2Vec2& displacement);
  void Drop(Collider2D& c);
  bool Holds(const Collider2D& c) const;

  // Visits every fixture whose fat box meets the box; stops when the visitor returns false.
  template <typename Visit>
  void Query(const b2AABB& box, Visit&& visit) const;
  const b2DynamicTree& Tree() const { return *tree_; }
  b2Fixture* FixtureAt(int32_t proxy) const;  // null while its collider has none

 private:
  std::unique_ptr<b2DynamicTree> tree_;
};

}  // namespace platform
