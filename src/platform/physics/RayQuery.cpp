// Box2D's ray cast, widened to every collider crossed and to those the ray starts in.
#include "platform/physics/RayQuery.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixtureOwner.h"
#include "platform/physics/LooseTriggers.h"
#include "platform/physics/Physics.h"

namespace platform {

namespace {

bool Hidden(const Collider2D& c) { return c.Object().layer == Physics::IGNORE_RAYCAST_LAYER; }

class RayHits : public b2RayCastCallback {
 public:
  RayHits(float length, std::vector<RaycastHit2D>& out) : length_(length), out_(out) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return Report(ColliderOf(f), point, normal, fraction);
  }
  float Report(Collider2D* c, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    if (Hidden(*c)) return -1;  // skip it, keep going
    out_.push_back({c, {point.x, point.y}, fraction * length_, {normal.x, normal.y}});
    return 1;  // do not shorten the ray: every collider counts
  }

 private:
  float length_;
  std::vector<RaycastHit2D>& out_;
};

// Box2D's ray ignores shapes it starts inside; those are crossed too.
class StartsInside : public b2QueryCallback {
 public:
  StartsInside(Vec2 origin, Vec2 direction, std::vector<RaycastHit2D>& out)
      : origin_(origin), direction_(direction), out_(out) {}
  bool ReportFixture(b2Fixture* f) override { return Report(BoxView::Of(f)); }
  bool Report(const BoxView& v) {
    if (!Hidden(*v.collider) && v.shape->TestPoint(v.xf, {origin_.x, origin_.y}))
      out_.push_back({v.collider, origin_, 0, -direction_});
    return true;
  }

 private:
  Vec2 origin_, direction_;
  std::vector<RaycastHit2D>& out_;
};

// Box2D's world ray cast, over the loose tree: the same per-shape test and the same point.
class LooseRay {
 public:
  LooseRay(const LooseTriggers& loose, RayHits& hits) : loose_(loose), hits_(hits) {}
  float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
    BoxView v = loose_.View(*loose_.ColliderAt(proxy));
    b2RayCastOutput output;
    if (!v.shape->RayCast(&output, input, v.xf, 0)) return input.maxFraction;
    float fraction = output.fraction;
    b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    return hits_.Report(v.collider, point, output.normal, fraction);
  }

 private:
  const LooseTriggers& loose_;
  RayHits& hits_;
};

}  // namespace

std::vector<RaycastHit2D> RayQuery::All(b2World& world, const LooseTriggers& loose, Vec2 origin, Vec2 direction, float length) {
  std::vector<RaycastHit2D> hits;
  Vec2 d = direction.Normalized();
  if (!(length > 0) || (d.x == 0 && d.y == 0)) return hits;
  Vec2 end = origin + d * length;
  RayHits ray(length, hits);
  world.RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
  b2RayCastInput input;
  input.p1 = {origin.x, origin.y};
  input.p2 = {end.x, end.y};
  input.maxFraction = 1;
  LooseRay looseRay(loose, ray);
  loose.Tree().RayCast(&looseRay, input);
  StartsInside inside(origin, d, hits);
  b2AABB at;
  at.lowerBound = {origin.x, origin.y};
  at.upperBound = {origin.x, origin.y};
  world.QueryAABB(&inside, at);
  loose.Query(at, [&](const BoxView& v) { return inside.Report(v); });
  // Stable, so a collider met both ways at one distance keeps the ray's report first.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->Id() < b.collider->Id();
  });
  // A ray starting on an edge can meet a collider both ways; the nearest report stands.
  std::vector<RaycastHit2D> unique;
  for (const RaycastHit2D& h : hits)
    if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit2D& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

}  // namespace platform
