// Every sprite the game may show, by name, with how it is made, plus the ordered sorting layers.
// Loaded from assets/sprites.json at start; scene fields naming sprites are checked against it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/SpriteDesc.h"

namespace platform {

class SpriteCatalogue {
 public:
  // The catalogue the running game uses (and field readers check names against).
  static SpriteCatalogue& Global();
  // Loads `path` into the global catalogue unless that file is already loaded; a missing file
  // is logged and leaves the catalogue empty (no checks), a bad one throws ContentError.
  static void LoadGlobal(const std::string& path);

  // Throws ContentError (file, JSON path, expectation); the catalogue is unchanged on failure.
  void LoadFile(const std::string& path);
  void LoadJson(const nlohmann::json& root, const std::string& file);
  void Clear();
  // One sprite more, made by a program rather than read (a description of the same name is replaced).
  void Add(const SpriteDesc& sprite);

  bool Loaded() const { return loaded_; }
  const std::string& File() const { return file_; }
  const SpriteDesc* Find(const std::string& name) const;
  int IndexOf(const std::string& name) const;  // -1 when unknown
  const SpriteDesc* At(int index) const {
    return index >= 0 && index < static_cast<int>(sprites_.size()) ? &sprites_[static_cast<size_t>(index)] : nullptr;
  }
  // Changes whenever the catalogue does, so names resolved to indices know to look again.
  uint64_t Generation() const { return generation_; }
  bool Contains(const std::string& name) const { return Find(name) != nullptr; }
  const std::vector<SpriteDesc>& Sprites() const { return sprites_; }  // in file order

  // Back to front. Without a loaded file: the default list.
  const std::vector<std::string>& SortingLayers() const;
  int SortingLayerIndex(const std::string& name) const;  // -1 when unknown
  static const std::vector<std::string>& DefaultSortingLayers();

 private:
  bool loaded_ = false;
  std::string file_;
  std::vector<SpriteDesc> sprites_;
  std::unordered_map<std::string, size_t> byName_;
  std::vector<std::string> layers_;
  uint64_t generation_ = NextGeneration();
  static uint64_t NextGeneration();
};

}  // namespace platform
