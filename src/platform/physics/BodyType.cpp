// Names of the body types in data files.
#include "platform/physics/BodyType.h"

namespace platform {

// Converts body types to their data-file names and back; parsing compares against BodyTypeName, so
// each spelling is kept once.
const char* BodyTypeName(BodyType type) {
  switch (type) {
    case BodyType::Dynamic: return "dynamic";
    case BodyType::Kinematic: return "kinematic";
    case BodyType::Static: return "static";
  }
  return "dynamic";
}

// The match is case-sensitive, and out stays unchanged on failure.
bool ParseBodyType(const std::string& text, BodyType& out) {
  for (BodyType t : {BodyType::Dynamic, BodyType::Kinematic, BodyType::Static})
    if (text == BodyTypeName(t)) {
      out = t;
      return true;
    }
  return false;
}

}  // namespace platform
