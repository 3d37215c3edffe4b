// One generator for the whole run, so a seed reproduces a match.
#include "platform/core/Random.h"

namespace platform {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(0x5eed);
  return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(Engine()() % span));
}

float Random::Value() {
  // 24 random bits mapped onto [0, 1] with both ends reachable.
  uint64_t bits = Engine()() >> 40;
  return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace platform
