// Loading the sprite catalogue and looking sprites and sorting layers up.
#include "platform/render/SpriteCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/ContentError.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFileReader.h"

namespace platform {

// Keeps sprite descriptions in a vector, a map from each name to its index there, and the sorting
// layers in back-to-front order. LoadGlobal goes through LoadFile to LoadJson, which replaces all
// three, while Add touches one sprite. Those changes, like Clear, take a new generation number, so
// an index resolved earlier can be known as stale.
SpriteCatalogue& SpriteCatalogue::Global() {
  static SpriteCatalogue catalogue;
  return catalogue;
}

void SpriteCatalogue::LoadGlobal(const std::string& path) {
  SpriteCatalogue& g = Global();
  if (!std::filesystem::exists(path)) {
    Log::Error("no sprite catalogue at " + path + ": nothing will be drawn and sprite names go unchecked");
    g.Clear();
    return;
  }
  if (g.Loaded() && g.File() == path) return;
  g.LoadFile(path);
}

void SpriteCatalogue::LoadFile(const std::string& path) {
  nlohmann::json root = ReadJsonFile(path, "sprite file");
  LoadJson(root, path);
}

void SpriteCatalogue::LoadJson(const nlohmann::json& root, const std::string& file) {
  SpriteFileReader reader(file);
  // Reading comes before any member changes, so an exception thrown here leaves the old catalogue
  // whole.
  reader.Read(root);
  sprites_ = std::move(reader.Sprites());
  layers_ = std::move(reader.Layers());
  byName_.clear();
  for (size_t i = 0; i < sprites_.size(); ++i) byName_[sprites_[i].name] = i;
  file_ = file;
  loaded_ = true;
  generation_ = NextGeneration();
}

void SpriteCatalogue::Add(const SpriteDesc& sprite) {
  auto it = byName_.find(sprite.name);
  if (it != byName_.end()) {
    // Overwritten in place, so the sprite keeps its index.
    sprites_[it->second] = sprite;
  } else {
    // The size before the push is the new index: with 3 sprites held, 3. The push may move the
    // storage, so pointers from Find or At must not be kept across it.
    byName_[sprite.name] = sprites_.size();
    sprites_.push_back(sprite);
  }
  generation_ = NextGeneration();
}

// One counter serves every catalogue and first gives 1, so 0 is never handed out.
uint64_t SpriteCatalogue::NextGeneration() {
  static uint64_t last = 0;
  return ++last;
}

int SpriteCatalogue::IndexOf(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? -1 : static_cast<int>(it->second);
}

void SpriteCatalogue::Clear() {
  loaded_ = false;
  file_.clear();
  sprites_.clear();
  byName_.clear();
  layers_.clear();
  generation_ = NextGeneration();
}

const SpriteDesc* SpriteCatalogue::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &sprites_[it->second];
}

const std::vector<std::string>& SpriteCatalogue::DefaultSortingLayers() {
  // "Effect" is where spawned particle effects go; "Effects" sits just under it.
  static const std::vector<std::string> layers = {"Background", "Default", "Fighters", "Effects", "Effect",
                                                  "Foreground"};
  return layers;
}

const std::vector<std::string>& SpriteCatalogue::SortingLayers() const {
  // An empty list falls back to the defaults even after a load.
  return layers_.empty() ? DefaultSortingLayers() : layers_;
}

int SpriteCatalogue::SortingLayerIndex(const std::string& name) const {
  const auto& layers = SortingLayers();
  auto it = std::find(layers.begin(), layers.end(), name);
  // In the default list "Effects" gives 3 and "Effect" 4.
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

}  // namespace platform
