// What the arena workload asks of every engine that runs it, whatever it is built on: its
// settings from the environment, its clock and speeds, the live count it reports, one RESULT line
// and the exact totals a run must end with.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace workload {

constexpr float DT = 1.0f / 60.0f;
constexpr float SPEED = 8;
constexpr float X_MAX = 10;

inline long EnvInt(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atol(v) : fallback;
}

// A run's size from ARENA_K and ARENA_F: K spawned each frame until the last 120 frames, which
// let every projectile end, so the totals come out whole.
struct Size {
  long K, F, spawnUntil;
};
inline Size SizeFromEnv() {
  const long F = EnvInt("ARENA_F", 6000);
  return {EnvInt("ARENA_K", 19), F, F - 120};
}

// The projectiles alive after each frame: the average over the steady frames, and the most.
struct LiveCount {
  double sum = 0;
  long frames = 0, most = 0;
  void After(long frame, long spawnUntil, long live) {
    if (frame >= 100 && frame <= spawnUntil) {
      sum += static_cast<double>(live);
      ++frames;
    }
    if (live > most) most = live;
  }
  double Average() const { return frames ? sum / static_cast<double>(frames) : 0.0; }
};

struct Totals {
  long spawned = 0, hits = 0, exits = 0, fires = 0;
  long Live() const { return spawned - hits - exits; }
};

// Prints the RESULT line and says whether the totals are the ones the workload predicts:
// lanes 0..7 hit, 8..11 miss, every timer fires; counted spawn by spawn so any F checks exactly.
inline bool Report(const char* engine, const char* variant, long K, long F, long spawnUntil, const Totals& t,
                   const LiveCount& live, double setupS, double loopS) {
  std::printf(
      "RESULT engine=%s variant=%s K=%ld frames=%ld spawned=%ld hits=%ld exits=%ld timer_fires=%ld "
      "live_end=%ld live_avg=%.1f live_max=%ld setup_s=%.3f loop_s=%.3f fps=%.1f\n",
      engine, variant, K, F, t.spawned, t.hits, t.exits, t.fires, t.Live(), live.Average(), live.most, setupS,
      loopS, static_cast<double>(F) / loopS);
  std::fflush(stdout);
  long expectedHits = 0;
  for (long i = 0; i < t.spawned; ++i) expectedHits += (i / 2) % 12 < 8;
  bool exact = t.spawned == K * spawnUntil && t.hits == expectedHits && t.exits == t.spawned - expectedHits &&
               t.fires == t.spawned && t.Live() == 0;
  if (!exact) std::fprintf(stderr, "%s: totals are not the expected ones\n", engine);
  return exact;
}

}  // namespace workload
