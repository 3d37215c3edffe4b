// Seedable uniform random numbers. Integer draws exclude the upper bound, float draws include
// both ends, an empty integer range returns its lower bound.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  static void Seed(uint64_t seed);
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // in [0, 1]
  static std::mt19937_64& Engine();
};

}  // namespace platform
