// Cost of tearing objects down (and of making them): each has a kinematic body, a trigger box, a
// sprite and a script with a waiting routine; they are destroyed in one frame. Linear costs make
// 16,000 cost no more than 16 times 1,000.
//
// Two measures. BM_Teardown builds a world of just the objects that go and times the frame that
// frees them. Its rows also compare worlds of different sizes: 1,000 objects (about 2 MB) fit in
// the last-level cache after their first touch, 16,000 (about 34 MB) do not, so each of that
// frame's passes over them pays the memory's latency again. BM_TeardownIn16k keeps the world the
// same (16,000 objects) and tears down 1,000 or all 16,000 of them: what that frame costs beyond
// an ordinary frame of the same world is the runtime's own cost of removal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Script.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

constexpr float STEP = 1.0f / 60;
constexpr int WORLD = 16000;

class Waiter : public Script {
 public:
  Routine Wait() { co_await WaitSeconds(100); }
};

std::unique_ptr<World> MakeWorld() {
  RegisterRuntimeClasses();
  Registry::Global().Register<Waiter>("TeardownWaiter");
  RuntimeOptions options;
  options.assetsDir = STRIKEBAR_SOURCE_ASSETS;
  auto world = std::make_unique<World>();
  InstallSystems(*world, options);
  world->GetTime().fixedStep = STEP;  // a physics step every frame, so the bodies exist
  return world;
}

void Build(World& world, int count, std::vector<SceneObject*>& out) {
  out.clear();
  for (int i = 0; i < count; ++i) {
    SceneObject* o = world.CreateObject("o" + std::to_string(i));
    o->transform.SetPosition({static_cast<float>(i % 200) * 0.5f, static_cast<float>(i / 200) * 0.5f, 0});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->bodyType = BodyType::Kinematic;
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {0.3f, 0.3f};  // apart: the frame measures freeing, not overlaps
    box->isTrigger = true;
    o->AddComponent<SpriteRenderer>()->sprite = "box";
    auto* w = o->AddComponent<Waiter>();
    w->StartRoutine(w->Wait());
    out.push_back(o);
  }
  world.Step(STEP);
}

// Every timed frame starts from caches holding none of the world, as after a frame of other
// work; else a small world, just built, would still be cached and a large one would not.
void EvictCaches() {
  static std::vector<unsigned char> other(size_t{64} << 20);
  unsigned sum = 0;
  for (size_t i = 0; i < other.size(); i += 64) sum += ++other[i];
  benchmark::DoNotOptimize(sum);
}

double Millis(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_Teardown(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<SceneObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();  // a fresh world each time: only the teardown frame is timed
    auto world = MakeWorld();
    Build(*world, count, objects);
    EvictCaches();
    state.ResumeTiming();
    for (SceneObject* o : objects) world->Destroy(o);
    world->Step(STEP);  // the end of the frame frees them
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = count;
}
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(20);

// Timed: the frame that tears down, from cold caches. `beyond_ms` is what it costs beyond the
// ordinary frame just before it (`plain_ms`, the same world, also from cold caches): the removal.
void BM_TeardownIn16k(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int every = WORLD / count;  // spread through the world, as objects made at different times are
  std::vector<SceneObject*> objects;
  double plainTotal = 0, teardownTotal = 0;
  for (auto _ : state) {
    auto world = MakeWorld();
    Build(*world, WORLD, objects);
    EvictCaches();
    auto t0 = std::chrono::steady_clock::now();
    world->Step(STEP);
    double plain = Millis(std::chrono::steady_clock::now() - t0);
    EvictCaches();
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < WORLD; i += every) world->Destroy(objects[static_cast<size_t>(i)]);
    world->Step(STEP);
    double teardown = Millis(std::chrono::steady_clock::now() - t0);
    state.SetIterationTime(teardown / 1000);
    plainTotal += plain;
    teardownTotal += teardown;
  }
  double n = static_cast<double>(state.iterations());
  state.counters["objects"] = count;
  state.counters["plain_ms"] = plainTotal / n;
  state.counters["beyond_ms"] = (teardownTotal - plainTotal) / n;
}
BENCHMARK(BM_TeardownIn16k)->Arg(1000)->Arg(16000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// Making the objects and their first frame, where their bodies and boxes are built.
void BM_Spawn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<SceneObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = MakeWorld();
    state.ResumeTiming();
    Build(*world, count, objects);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = count;
}
BENCHMARK(BM_Spawn)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
