// Reading sprite names, checked against the global catalogue.
#include "platform/render/SpriteName.h"

#include "platform/render/SpriteCatalogue.h"

namespace platform {

void FieldTraits<SpriteName>::Read(SpriteName& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) { out = {}; return; }
  if (!j.is_string()) ctx.Fail("a sprite name (string) or null");
  std::string name = j.get<std::string>();
  const SpriteCatalogue& cat = SpriteCatalogue::Global();
  if (!name.empty() && cat.Loaded() && !cat.Contains(name))
    ctx.Fail("a sprite of " + cat.File() + "; \"" + name + "\" is not one");
  out.name = std::move(name);
}

}  // namespace platform
