// The headless frame loop with 1,000 objects, each stepping every frame and running one
// routine that waits in a loop.
#include <benchmark/benchmark.h>

#include "platform/core/Script.h"
#include "support/TestWorld.h"

namespace {

class Ticker : public platform::Script {
 public:
  float accumulated = 0;
  int wakes = 0;
  void OnFrame() override { accumulated += platform::Time::Delta(); }
  platform::Routine Loop() {
    while (true) {
      co_await platform::WaitSeconds(0.1f);
      ++wakes;
    }
  }
};

void BM_HeadlessFrame1000Objects(benchmark::State& state) {
  platform::Registry::Global().Register<Ticker>("Ticker");
  test::TestWorld tw;
  for (int i = 0; i < 1000; ++i) {
    auto* t = tw.Create("T" + std::to_string(i))->AddComponent<Ticker>();
    t->StartRoutine(t->Loop());
  }
  tw.Step();
  for (auto _ : state) tw.Step();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
