// Cost of tearing objects down: each has a kinematic body, a trigger box, a sprite and a script
// with a waiting routine; all are destroyed in one frame. Linear costs make 16,000 cost no more
// than 16 times 1,000 (compare the two rows' times).
#include <benchmark/benchmark.h>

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

class Waiter : public Script {
 public:
  Routine Wait() { co_await WaitSeconds(100); }
};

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
}

// Both sizes start from caches holding none of the world, as after a frame of other work; else
// the 1,000 objects, just built, are all still cached and the 16,000 are not.
void EvictCaches() {
  static std::vector<unsigned char> other(size_t{64} << 20);
  unsigned sum = 0;
  for (size_t i = 0; i < other.size(); i += 64) sum += ++other[i];
  benchmark::DoNotOptimize(sum);
}

void BM_Teardown(benchmark::State& state) {
  RegisterRuntimeClasses();
  Registry::Global().Register<Waiter>("TeardownWaiter");
  const int count = static_cast<int>(state.range(0));
  std::vector<SceneObject*> objects;
  RuntimeOptions options;
  options.assetsDir = STRIKEBAR_SOURCE_ASSETS;
  for (auto _ : state) {
    state.PauseTiming();  // a fresh world each time: only the teardown frame is timed
    auto world = std::make_unique<World>();
    InstallSystems(*world, options);
    world->GetTime().fixedStep = 1.0f / 60;  // a physics step every frame, so the bodies exist
    Build(*world, count, objects);
    world->Step(1.0f / 60);
    EvictCaches();
    state.ResumeTiming();
    for (SceneObject* o : objects) world->Destroy(o);
    world->Step(1.0f / 60);  // the end of the frame frees them
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = count;
}
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
