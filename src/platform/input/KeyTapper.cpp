// Key taps join the input system while their object is active.
#include "platform/input/KeyTapper.h"

#include "platform/core/World.h"
#include "platform/input/KeyField.h"

namespace platform {

// Loads taps from scene data and registers each key with its screen point in the world's Input.
// The component's address marks its bindings as owned, which lets OnDisable remove just those.
void FieldTraits<KeyTap>::Read(KeyTap& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("keys") || !j.contains("at"))
    ctx.Fail("a key tap {\"keys\": [\"Enter\", ...], \"at\": [x, y]}");
  // Refuses misspelt or extra members instead of ignoring them.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "keys" && it.key() != "at") {
      ScopedPath p(ctx, it.key());
      ctx.Fail("only \"keys\" and \"at\"");
    }
  {
    ScopedPath p(ctx, "keys");
    FieldTraits<std::vector<Key>>::Read(out.keys, j["keys"], ctx);
  }
  ScopedPath p(ctx, "at");
  FieldTraits<Vec2>::Read(out.at, j["at"], ctx);
  // Both ends are allowed: 0 is the left or bottom edge, 1 the right or top.
  if (out.at.x < 0 || out.at.x > 1 || out.at.y < 0 || out.at.y > 1) ctx.Fail("fractions of the screen from 0 to 1");
}

void KeyTapper::OnEnable() {
  Input* input = GetWorld().GetSystem<Input>();
  if (!input) return;
  for (const KeyTap& t : taps)
    for (Key k : t.keys) input->AddTapBinding({this, k, t.at});
}

// Harmless when repeated, as OnDetach may do: with no bindings left, nothing is removed.
void KeyTapper::OnDisable() {
  if (Input* input = GetWorld().GetSystem<Input>()) input->RemoveTapBindings(this);
}

}  // namespace platform
