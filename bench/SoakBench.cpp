// A million headless autoplay frames: frames per second at the start and the end, and memory,
// which must stay flat however long the run (the run fails if it grows past SOAK_GROWTH_MB).
#include <benchmark/benchmark.h>

#include <time.h>

#include <fstream>
#include <string>

#include "common/MatchStats.h"
#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "support/TestWorld.h"

namespace {

constexpr int FRAMES = 1000000;
constexpr int WINDOW = 20000;           // frames timed at each end
constexpr double SOAK_GROWTH_MB = 0.5;  // allowed between the first tenth of the run and its end

// A field of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double StatusMb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string key;
  double kb = 0;
  while (in >> key) {
    if (key == std::string(field) + ":") {
      in >> kb;
      return kb / 1024.0;
    }
    std::getline(in, key);
  }
  return 0;
}

// Frames per second of this thread's CPU time, which a busy machine does not skew.
double TimedFps(test::TestWorld& tw, int frames) {
  auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
  };
  double start = now();
  tw.Step(frames);
  return frames / (now() - start);
}

void BM_SoakMillionFrames(benchmark::State& state) {
  for (auto _ : state) {
    const auto seed = static_cast<uint64_t>(state.range(0));
    game::MatchStats::Reset();
    test::TestWorld tw(seed);
    game::InstallServicesHook(tw.World());
    tw.World().AddSystem<game::AutoPlayer>(0.8f, seed);
    tw.LoadScene("match");
    double fpsStart = TimedFps(tw, WINDOW);
    tw.Step(FRAMES / 10 - WINDOW);
    double rssEarly = StatusMb("VmRSS");
    tw.Step(FRAMES - FRAMES / 10 - WINDOW);
    double fpsEnd = TimedFps(tw, WINDOW);
    double rssEnd = StatusMb("VmRSS");
    state.counters["fpsStart"] = fpsStart;
    state.counters["fpsEnd"] = fpsEnd;
    state.counters["rssAtTenthMB"] = rssEarly;
    state.counters["rssAtEndMB"] = rssEnd;
    state.counters["peakRssMB"] = StatusMb("VmHWM");
    // Shows the run kept playing rather than standing in one exchange.
    state.counters["matches"] = game::MatchStats::matches;
    state.counters["enemiesDefeated"] = game::MatchStats::enemiesDefeated;
    if (rssEnd - rssEarly > SOAK_GROWTH_MB) state.SkipWithError("memory grew with the run's length");
  }
}
BENCHMARK(BM_SoakMillionFrames)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
