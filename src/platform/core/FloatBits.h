// A float's exact bits, for "has this value changed at all" checks that must not round.
// (memcpy rather than std::bit_cast, which the browser build's standard library lacks.)
#pragma once

#include <cstdint>
#include <cstring>

namespace platform {

inline uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

}  // namespace platform
