// Keys as scene data: a key's name ("Enter", "Left", "GamepadA", "DpadLeft"), checked at load.
#pragma once

#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/input/Input.h"

namespace platform {

template <>
struct FieldTraits<Key> {
  static std::string Name() { return "key"; }
  static void Read(Key& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string() || !KeyFromName(j.get<std::string>(), out))
      ctx.Fail("a key name such as \"Enter\", \"Left\", \"A\", \"GamepadA\" or \"DpadLeft\"");
  }
};

}  // namespace platform
