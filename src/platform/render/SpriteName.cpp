// Reading sprite names, checked against the global catalogue.
#include "platform/render/SpriteName.h"

#include "platform/render/SpriteCatalogue.h"

namespace platform {

// `name` is a plain field that may be written directly, so the remembered index is checked
// against it: one short comparison instead of a hash lookup per use.
const SpriteDesc* SpriteName::Resolve() const {
  if (name.empty()) return nullptr;
  const SpriteCatalogue& cat = SpriteCatalogue::Global();
  if (generation_ == cat.Generation()) {
    const SpriteDesc* d = cat.At(index_);
    if (d && d->name == name) return d;
    if (!d && index_ == -2 && failedName_ == name) return nullptr;
  }
  generation_ = cat.Generation();
  index_ = cat.IndexOf(name);
  if (index_ < 0) {
    index_ = -2;  // unknown: remembered too, so an unknown name is not looked up every frame
    failedName_ = name;
    return nullptr;
  }
  return cat.At(index_);
}

int SpriteName::Index() const { return Resolve() ? index_ : -1; }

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
