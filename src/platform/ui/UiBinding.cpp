// Reading bindings (checked against the target's operations once the scene is built) and calling them.
#include "platform/ui/UiBinding.h"

#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// Reads bindings from scene JSON and calls them when a widget is used. Reading fills in the
// operation, argument and target, then defers the check that the target has such an operation.
// CallBindings resolves each target again at call time, passes the binding's own argument or the
// widget's fallback, and counts the components that took the call.
Value ReadArgument(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_string()) return j.get<std::string>();
  // Tested before is_number, which is true for integers as well: 1 is read as an int32_t, while
  // 1.5 goes on to ReadFloat.
  if (j.is_number_integer()) {
    int32_t v = 0;
    FieldTraits<int32_t>::Read(v, j, ctx);
    return v;
  }
  if (j.is_number()) return ReadFloat(j, ctx);
  ctx.Fail("an argument: a bool, a number, a string or null");
  return {};
}

bool HasOperation(const SceneObject& o, const std::string& name) {
  for (auto& c : o.Components())
    if (c->Class() && c->Class()->FindOperation(name)) return true;
  return false;
}

}  // namespace

void FieldTraits<UiBinding>::Read(UiBinding& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("operation"))
    ctx.Fail("a binding {\"target\": object path, \"operation\": name, \"argument\": optional value}");
  // A "comment" key is accepted and not read, so a scene file can carry a note on a binding.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "operation" && it.key() != "argument" && it.key() != "comment") {
      ScopedPath p(ctx, it.key());
      ctx.Fail("one of target, operation, argument");
    }
  {
    ScopedPath p(ctx, "operation");
    FieldTraits<std::string>::Read(out.operation, j["operation"], ctx);
    if (out.operation.empty()) ctx.Fail("an operation name");
  }
  if (j.contains("argument")) {
    ScopedPath p(ctx, "argument");
    out.argument = ReadArgument(j["argument"], ctx);
  }
  {
    ScopedPath p(ctx, "target");
    if (!j["target"].is_string()) ctx.Fail("an object path (string)");
    FieldTraits<Ref<SceneObject>>::Read(out.target, j["target"], ctx);
  }
  // Runs after the reference above is resolved: a misspelt operation is found at load.
  std::string path = j["target"].get<std::string>();
  LoadContext* c = &ctx;
  ScopedPath p(ctx, "operation");
  // The check holds `out` by reference and the context by pointer, so both must stay at the same
  // address until it runs; the path is copied.
  ctx.Defer([&out, path, c] {
    SceneObject* o = out.target.Get();
    if (o && !HasOperation(*o, out.operation))
      c->Fail("an operation of a component of \"" + path + "\"; \"" + out.operation + "\" is not one");
  });
}

int CallBindings(const std::vector<UiBinding>& bindings, const Value& fallback, const std::string& who) {
  int received = 0;
  for (const UiBinding& b : bindings) {
    SceneObject* target = b.target.Get();
    if (!target) {
      Log::Warning(who + ": the target of \"" + b.operation + "\" is gone");
      continue;
    }
    // A switch turned on passes true to a binding without an argument, while a binding that names
    // 1 gets 1 in either state.
    const Value& arg = KindOf(b.argument) == ArgKind::None ? fallback : b.argument;
    // References are gathered before the first call because an operation may add or destroy
    // components of this object; one that is gone by its turn is skipped.
    std::vector<Ref<Component>> comps;
    for (auto& c : target->Components()) comps.emplace_back(c.get());
    int here = 0;
    for (auto& ref : comps)
      if (Component* c = ref.Get(); c && Registry::Invoke(*c, b.operation, arg)) ++here;
    if (here == 0)
      Log::Warning(who + ": no component of " + target->Path() + " takes \"" + b.operation + "\" with " +
                   ArgKindName(KindOf(arg)));
    received += here;
  }
  return received;
}

}  // namespace platform
