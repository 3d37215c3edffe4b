// A designer range of floats: a number (both ends the same) or [min, max].
#pragma once

#include "platform/core/FieldTraits.h"

namespace platform {

// Holds the two ends of a float range and reads them from JSON. A plain 3 gives {3, 3} and [1, 2]
// gives {1, 2}; an array of another length, or one with min above max, goes to ctx.Fail. Equal
// ends are accepted.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
  bool operator==(const FloatRange&) const = default;
};

template <>
struct FieldTraits<FloatRange> {
  static std::string Name() { return "range"; }
  static void Read(FloatRange& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number()) { out = FloatRange(ReadFloat(j, ctx)); return; }
    if (!j.is_array() || j.size() != 2) ctx.Fail("a number or a range [min, max]");
    FloatRange r(ReadNumberAt(j, 0, ctx), ReadNumberAt(j, 1, ctx));
    if (r.min > r.max) ctx.Fail("a range [min, max] with min not above max");
    out = r;
  }
};

}  // namespace platform
