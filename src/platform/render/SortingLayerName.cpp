// Reading sorting-layer names, checked against the global catalogue's layers.
#include "platform/render/SortingLayerName.h"

#include "platform/render/SpriteCatalogue.h"

namespace platform {

// Turns a layer name into its back-to-front position and checks such names as data files are read.
// The remembered position counts only while the catalogue's generation is unchanged and the layer
// there still bears this name, so code may write the public `name` field directly.
int SortingLayerName::Index() const {
  const SpriteCatalogue& cat = SpriteCatalogue::Global();
  const auto& layers = cat.SortingLayers();
  bool same = index_ >= 0 && index_ < static_cast<int>(layers.size()) && layers[static_cast<size_t>(index_)] == name;
  if (generation_ != cat.Generation() || !same) {
    index_ = cat.SortingLayerIndex(name);
    generation_ = cat.Generation();
  }
  return index_;
}

void FieldTraits<SortingLayerName>::Read(SortingLayerName& out, const nlohmann::json& j, LoadContext& ctx) {
  const auto& layers = SpriteCatalogue::Global().SortingLayers();
  std::string list;
  for (auto& l : layers) list += (list.empty() ? "" : ", ") + l;
  if (!j.is_string()) ctx.Fail("a sorting layer name (" + list + ")");
  std::string name = j.get<std::string>();
  // While the catalogue holds no layers of its own, names are checked against the default list.
  if (SpriteCatalogue::Global().SortingLayerIndex(name) < 0)
    ctx.Fail("one of the sorting layers " + list + "; \"" + name + "\" is not one");
  out.name = std::move(name);
}

}  // namespace platform
