// What a button or switch calls when used: an operation by name on every component of a target
// object that has it, with an optional argument. Written in scene files as
// {"target": "Canvas/Menu", "operation": "Play", "argument": 1}.
#pragma once

#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace platform {

class SceneObject;

struct UiBinding {
  Ref<SceneObject> target;
  std::string operation;
  Value argument;  // none: the widget's own value is passed (a switch's new state), if any
};

// Calls each binding in order. `fallback` is the argument for bindings that give none; `who`
// names the widget in log lines. Returns how many components received a call.
int CallBindings(const std::vector<UiBinding>& bindings, const Value& fallback, const std::string& who);

template <>
struct FieldTraits<UiBinding> {
  static std::string Name() { return "binding"; }
  static void Read(UiBinding& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
