// The three kinds of rigid body, and how a data file names them.
#pragma once

#include <string>

#include "platform/core/FieldTraits.h"

namespace platform {

enum class BodyType { Dynamic, Kinematic, Static };

const char* BodyTypeName(BodyType type);
// False when the text names no body type.
bool ParseBodyType(const std::string& text, BodyType& out);

template <>
struct FieldTraits<BodyType> {
  static std::string Name() { return "body type"; }
  static void Read(BodyType& out, const nlohmann::json& j, LoadContext& ctx) {
    static const char* const EXPECTED = "one of \"dynamic\", \"kinematic\", \"static\"";
    if (!j.is_string()) ctx.Fail(EXPECTED);
    if (!ParseBodyType(j.get<std::string>(), out))
      ctx.Fail(std::string(EXPECTED) + "; \"" + j.get<std::string>() + "\" is none of them");
  }
};

}  // namespace platform
