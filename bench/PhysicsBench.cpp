// Frame time of the physics bridge with a crowd of projectiles: 1,000 kinematic trigger boxes
// moved by scripts through two fighters, with their trigger reports and one ray cast a frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/app/Runtime.h"
#include "platform/core/Script.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

using namespace platform;

namespace {

// Times a physics frame in which a grid of trigger boxes streams through two fighters. BuildArena
// lays out the grid, Projectile moves its box by setting the transform in each frame, and Target
// adds the resulting trigger calls to g_reports. The benchmark warms the world up, clears that
// counter, then times one step and one ray cast per iteration.
constexpr int COLUMNS = 100;
constexpr int ROWS = 10;
constexpr float ARENA_HALF_WIDTH = 20;

int64_t g_reports = 0;

class Projectile : public Script {
 public:
  float speed = 8;
  void OnFrame() override {
    Vec3 p = GetTransform().Position();
    p.x += speed * Time::Delta();
    // Subtracting the full width keeps the overshoot, so 20.1 becomes -19.9 and the columns stay
    // evenly spaced. The crowd never thins out.
    if (p.x > ARENA_HALF_WIDTH) p.x -= 2 * ARENA_HALF_WIDTH;  // round again
    GetTransform().SetPosition(p);
  }
};

// Entering and leaving both count, so one shot passing through a fighter adds two reports.
class Target : public Script {
 public:
  void OnTriggerEnter(Collider2D&) override { ++g_reports; }
  void OnTriggerLeave(Collider2D&) override { ++g_reports; }
};

SceneObject* AddBox(World& world, const char* name, Vec2 at, Vec2 size, BodyType type, bool trigger) {
  SceneObject* o = world.CreateObject(name);
  o->transform.SetPosition(Vec3(at));
  auto* rb = o->AddComponent<Rigidbody2D>();
  rb->bodyType = type;
  // There is no ground here; without this the dynamic fighters would fall out of the stream.
  rb->gravityScale = 0;
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  return o;
}

void BuildArena(World& world) {
  for (int i = 0; i < COLUMNS; ++i)
    for (int j = 0; j < ROWS; ++j) {
      // Columns are 0.4 apart from -20 to 19.6, and rows 0.2 apart from -0.9 to 0.9, within the
      // fighters' span of -1 to 1. Boxes of 0.15 therefore start without overlapping.
      Vec2 at{-ARENA_HALF_WIDTH + i * (2 * ARENA_HALF_WIDTH / COLUMNS), -0.9f + j * 0.2f};
      SceneObject* shot = AddBox(world, "Shot", at, {0.15f, 0.15f}, BodyType::Kinematic, true);
      shot->AddComponent<Projectile>();
    }
  AddBox(world, "Player", {-5, 0}, {1, 2}, BodyType::Dynamic, false)->AddComponent<Target>();
  AddBox(world, "Enemy", {5, 0}, {1, 2}, BodyType::Dynamic, false)->AddComponent<Target>();
}

void BM_ProjectileCrowdFrame(benchmark::State& state) {
  RegisterRuntimeClasses();
  Registry::Global().Register<Projectile>("BenchProjectile");
  Registry::Global().Register<Target>("BenchTarget");
  World world;
  // Only the physics system is added explicitly, which keeps drawing and the like out of the
  // measurement.
  world.AddSystem<PhysicsSystem>();
  BuildArena(world);
  SceneObject* player = world.Find("Player");
  // One physics step in every frame: the heaviest frames of a 60 Hz run.
  for (int i = 0; i < 10; ++i) world.Step(TimeState::FIXED_STEP);
  // Drops the reports of the warm-up frames, which include shots that began inside a fighter.
  g_reports = 0;
  int64_t hits = 0;
  for (auto _ : state) {
    world.Step(TimeState::FIXED_STEP);
    Vec2 from = player->GetComponent<BoxCollider2D>()->Bounds().center;
    hits += static_cast<int64_t>(Physics::RaycastAll(from, {1, 0}, 2 * ARENA_HALF_WIDTH).size());
  }
  state.counters["reportsPerFrame"] = benchmark::Counter(static_cast<double>(g_reports), benchmark::Counter::kAvgIterations);
  state.counters["rayHitsPerFrame"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProjectileCrowdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
