// The one optional argument of an operation called by name (animation events, buttons, messages).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

enum class ArgKind { None, Bool, Int, Float, String };

using Value = std::variant<std::monostate, bool, int32_t, float, std::string>;

inline ArgKind KindOf(const Value& v) { return static_cast<ArgKind>(v.index()); }
const char* ArgKindName(ArgKind kind);

// Converts a loosely typed argument (from a data file) to the kind an operation takes.
// Numbers convert between int and float; anything else must match. Returns false if impossible.
bool ConvertValue(const Value& in, ArgKind want, Value& out);

}  // namespace platform
