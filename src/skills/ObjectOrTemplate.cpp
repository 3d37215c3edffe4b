// Reads a skill spawner's entry as either a scene object path or a named template.
#include "skills/ObjectOrTemplate.h"

#include "platform/core/SceneObject.h"

namespace platform {

// Fills at most one of the entry's two references: a string or an "object" key sets object, a
// "template" key sets tpl, and null leaves both empty. Both are cleared first, so nothing of an
// older entry survives.
void FieldTraits<game::ObjectOrTemplate>::Read(game::ObjectOrTemplate& out, const nlohmann::json& j,
                                               LoadContext& ctx) {
  out.object.Reset();
  out.tpl = {};
  if (j.is_null()) return;
  if (j.is_string()) {
    FieldTraits<Ref<SceneObject>>::Read(out.object, j, ctx);
    return;
  }
  // An object with both keys, or with an extra one, fails the size test and ends in ctx.Fail.
  if (j.is_object() && j.size() == 1) {
    if (auto it = j.find("template"); it != j.end()) {
      ScopedPath p(ctx, "template");
      FieldTraits<TemplateRef>::Read(out.tpl, *it, ctx);
      return;
    }
    if (auto it = j.find("object"); it != j.end()) {
      ScopedPath p(ctx, "object");
      FieldTraits<Ref<SceneObject>>::Read(out.object, *it, ctx);
      return;
    }
  }
  ctx.Fail("an object path (string), {\"template\": name}, {\"object\": path} or null");
}

}  // namespace platform
