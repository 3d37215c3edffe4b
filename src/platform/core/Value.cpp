// Argument kinds and their conversions.
#include "platform/core/Value.h"

#include <cmath>

namespace platform {

// Names argument kinds and converts a value to the kind an operation takes. ConvertValue copies on
// equal kinds, otherwise picks a rule by the wanted kind; when it returns false, out is left as it
// was.
const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
  }
  return "?";
}

bool ConvertValue(const Value& in, ArgKind want, Value& out) {
  ArgKind have = KindOf(in);
  if (have == want) { out = in; return true; }
  switch (want) {
    case ArgKind::None: out = std::monostate{}; return true;  // an unused argument is dropped
    case ArgKind::Float:
      if (have == ArgKind::Int) { out = static_cast<float>(std::get<int32_t>(in)); return true; }
      // A missing argument counts as the wanted kind's zero value: 0.0 here, 0, false or an empty
      // string below.
      if (have == ArgKind::None) { out = 0.0f; return true; }
      return false;
    case ArgKind::Int:
      if (have == ArgKind::Float) {
        float f = std::get<float>(in);
        // Only whole numbers pass: 3.0 becomes 3, 2.5 is refused.
        if (f != std::floor(f)) return false;
        out = static_cast<int32_t>(f);
        return true;
      }
      if (have == ArgKind::None) { out = int32_t{0}; return true; }
      return false;
    case ArgKind::Bool:
      if (have == ArgKind::None) { out = false; return true; }
      return false;
    case ArgKind::String:
      if (have == ArgKind::None) { out = std::string(); return true; }
      return false;
  }
  return false;
}

}  // namespace platform
