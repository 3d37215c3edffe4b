// The arena workload's floor: the least a program on Box2D must do for it, with no scene objects,
// components or routines. Three Box2D bodies (the ground and the two fighters); the projectiles
// are plain records whose boxes live in one b2DynamicTree moved by hand each step, and each
// fighter asks the tree for what it touches. `ArenaBench` is held against this one (same env,
// same RESULT line, same exact totals).
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ArenaWorkload.h"

namespace {

using workload::DT;
using workload::SPEED;
using workload::X_MAX;
constexpr float HALF = 0.15f;
constexpr int TIMER_FRAMES = 30;  // half a second, the spawn frame counted as one

struct Projectile {
  b2Vec2 position;
  float vx = 0;
  int target = 0;  // fighter index
  int age = 0;
  int proxy = -1;
  int id = 0;  // the tree's user data: its entry in `where`, which says where it is in `live`
  bool flag = false;
  bool touching = false;  // overlapping its target after the last step
  bool dead = false;
};

b2AABB BoxAt(b2Vec2 p) { return {{p.x - HALF, p.y - HALF}, {p.x + HALF, p.y + HALF}}; }

b2Body* AddBox(b2World& world, b2BodyType type, b2Vec2 at, b2Vec2 half) {
  b2BodyDef def;
  def.type = type;
  def.position = at;
  def.fixedRotation = true;
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y);
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = 1;
  fd.friction = 0.6f;
  body->CreateFixture(&fd);
  return body;
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  const auto [K, F, F_SPAWN] = workload::SizeFromEnv();

  auto setupStart = Clock::now();
  b2World world({0, -9.81f});
  AddBox(world, b2_staticBody, {0, -0.5f}, {12, 0.5f});
  b2Body* fighters[2] = {AddBox(world, b2_dynamicBody, {-3, 1}, {0.5f, 1}),
                         AddBox(world, b2_dynamicBody, {3, 1}, {0.5f, 1})};
  b2DynamicTree tree;
  std::vector<Projectile> live;  // dense: removal moves the last one into the gap
  std::vector<size_t> where;
  std::vector<int> freeIds, touched;
  workload::Totals totals;
  double setupS = std::chrono::duration<double>(Clock::now() - setupStart).count();

  auto remove = [&](size_t i) {
    tree.DestroyProxy(live[i].proxy);
    freeIds.push_back(live[i].id);
    live[i] = live.back();
    live.pop_back();
    if (i < live.size()) where[static_cast<size_t>(live[i].id)] = i;
  };

  workload::LiveCount alive;
  auto loopStart = Clock::now();
  for (long f = 1; f <= F; ++f) {
    // 1. spawn
    if (f <= F_SPAWN)
      for (long j = 0; j < K; ++j) {
        long s = totals.spawned++;
        int src = static_cast<int>(s % 2);
        int lane = static_cast<int>((s / 2) % 12);
        Projectile p;
        p.position = {src == 0 ? -2.3f : 2.3f, 0.25f + 0.25f * lane};
        p.vx = src == 0 ? SPEED : -SPEED;
        p.target = 1 - src;
        if (freeIds.empty()) {
          p.id = static_cast<int>(where.size());
          where.push_back(0);
        } else {
          p.id = freeIds.back();
          freeIds.pop_back();
        }
        where[static_cast<size_t>(p.id)] = live.size();
        p.proxy = tree.CreateProxy(BoxAt(p.position), reinterpret_cast<void*>(static_cast<uintptr_t>(p.id)));
        live.push_back(p);
      }
    // 2. the step: Box2D for the three bodies, the projectiles by hand
    world.Step(DT, 8, 3);
    for (Projectile& p : live) {
      b2Vec2 d{DT * p.vx, 0};
      p.position += d;
      tree.MoveProxy(p.proxy, BoxAt(p.position), d);
    }
    // 3. trigger enters: each fighter asks the tree, exact test on the tight boxes
    for (int t = 0; t < 2; ++t) {
      b2AABB box;
      fighters[t]->GetFixtureList()->GetShape()->ComputeAABB(&box, fighters[t]->GetTransform(), 0);
      struct Query {
        b2DynamicTree* tree;
        std::vector<size_t>* where;
        std::vector<Projectile>* live;
        std::vector<int>* out;
        b2AABB box;
        int target;
        bool QueryCallback(int32 proxy) {
          size_t i = (*where)[reinterpret_cast<uintptr_t>(tree->GetUserData(proxy))];
          Projectile& p = (*live)[i];
          if (p.target == target && b2TestOverlap(box, BoxAt(p.position))) out->push_back(static_cast<int>(i));
          return true;
        }
      } query{&tree, &where, &live, &touched, box, t};
      touched.clear();
      tree.Query(&query, box);
      for (int i : touched) {
        Projectile& p = live[static_cast<size_t>(i)];
        if (!p.touching) p.touching = true, p.dead = true, ++totals.hits;  // the enter
      }
    }
    // 4. exits, and 5. the timers, in one pass; removal swaps the last record in
    for (size_t i = 0; i < live.size();) {
      Projectile& p = live[i];
      if (!p.dead && (p.position.x < -X_MAX || p.position.x > X_MAX)) p.dead = true, ++totals.exits;
      if (!p.dead && ++p.age == TIMER_FRAMES) p.flag = !p.flag, ++totals.fires;
      if (p.dead) remove(i);
      else ++i;
    }
    alive.After(f, F_SPAWN, totals.Live());
  }
  double loopS = std::chrono::duration<double>(Clock::now() - loopStart).count();

  bool exact = workload::Report("floor", "logic", K, F, F_SPAWN, totals, alive, setupS, loopS);
  return exact ? 0 : 1;
}
