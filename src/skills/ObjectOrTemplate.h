// An entry of a skill spawner's list: a scene object of the skill that waits switched off, or
// a template whose copies are spawned. Written as an object path, or {"template": name}.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace game {

struct ObjectOrTemplate {
  platform::Ref<platform::SceneObject> object;
  platform::TemplateRef tpl;
};

}  // namespace game

namespace platform {

template <>
struct FieldTraits<game::ObjectOrTemplate> {
  static std::string Name() { return "object or template"; }
  static void Read(game::ObjectOrTemplate& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
