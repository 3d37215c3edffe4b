// Key taps join the input system while their object is active.
#include "platform/input/KeyTapper.h"

#include "platform/core/World.h"

namespace platform {

void FieldTraits<KeyTap>::Read(KeyTap& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("keys") || !j.contains("at"))
    ctx.Fail("a key tap {\"keys\": [\"Enter\", ...], \"at\": [x, y]}");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "keys" && it.key() != "at") {
      ScopedPath p(ctx, it.key());
      ctx.Fail("only \"keys\" and \"at\"");
    }
  {
    ScopedPath p(ctx, "keys");
    if (!j["keys"].is_array()) ctx.Fail("a list of key names");
    out.keys.clear();
    for (size_t i = 0; i < j["keys"].size(); ++i) {
      ScopedPath q(ctx, std::to_string(i));
      Key k;
      if (!j["keys"][i].is_string() || !KeyFromName(j["keys"][i].get<std::string>(), k))
        ctx.Fail("a key name such as \"Enter\", \"Left\", \"A\", \"GamepadA\" or \"DpadLeft\"");
      out.keys.push_back(k);
    }
  }
  ScopedPath p(ctx, "at");
  FieldTraits<Vec2>::Read(out.at, j["at"], ctx);
  if (out.at.x < 0 || out.at.x > 1 || out.at.y < 0 || out.at.y > 1) ctx.Fail("fractions of the screen from 0 to 1");
}

void KeyTapper::OnEnable() {
  Input* input = GetWorld().GetSystem<Input>();
  if (!input) return;
  for (const KeyTap& t : taps)
    for (Key k : t.keys) input->AddTapBinding({this, k, t.at});
}

void KeyTapper::OnDisable() {
  if (Input* input = GetWorld().GetSystem<Input>()) input->RemoveTapBindings(this);
}

}  // namespace platform
