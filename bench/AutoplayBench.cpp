// A headless match played by the built-in player: simulated game seconds per wall second.
#include <benchmark/benchmark.h>

#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "platform/core/Random.h"
#include "support/TestWorld.h"

namespace {

// Steps the match scene in a fresh world per iteration, with the same seed for world and player so
// that runs are comparable, and reports the game time gained as a rate.
void BM_AutoplayMatch(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    test::TestWorld tw(7);
    game::InstallServicesHook(tw.World());
    tw.World().AddSystem<game::AutoPlayer>(0.8f, 7);
    tw.LoadScene("match");
    // Read after loading, so the counter holds stepped time alone.
    double before = tw.World().GetTime().now;
    tw.Step(static_cast<int>(state.range(0)));
    gameSeconds += tw.World().GetTime().now - before;
  }
  state.counters["gameSecondsPerSecond"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayMatch)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
