// Helpers shared by the content tests: the shipped asset files by folder, objects by path,
// and whether an animation event or button binding reaches a component of its object.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace content {

// Names of the JSON files under assets/<root>/<folder>, as "folder/Name", skipping scratch
// files whose name starts with an underscore.
inline std::vector<std::string> AssetNames(const std::string& root, const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  fs::path base = fs::path(test::TestWorld::AssetsDir()) / root;
  if (!fs::exists(base / folder)) {
    ADD_FAILURE() << "no folder " << (base / folder);
    return out;
  }
  for (auto& e : fs::recursive_directory_iterator(base / folder)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    if (e.path().filename().string().starts_with("_")) continue;
    std::string rel = fs::relative(e.path(), base).replace_extension().generic_string();
    out.push_back(rel);
  }
  EXPECT_FALSE(out.empty()) << "nothing under " << (base / folder);
  return out;
}

// A scene object by "Root/Child/..." path, inactive ones included.
inline platform::SceneObject* ByPath(const platform::World& world, const std::string& path) {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (platform::SceneObject* r : world.Roots())
    if (r->name == first) return slash == std::string::npos ? r : r->FindChild(path.substr(slash + 1));
  return nullptr;
}

// True when some component of `object` takes `operation` with this argument kind, as an
// animation event or binding would call it (ints widen to floats; routines start by name).
inline bool Reaches(const platform::SceneObject& object, const std::string& operation, platform::ArgKind kind) {
  using platform::ArgKind;
  for (auto& c : object.Components()) {
    const platform::ClassDesc* cls = c->Class();
    if (!cls) continue;
    if (cls->FindOperation(operation, kind)) return true;
    if (kind == ArgKind::Int && cls->FindOperation(operation, ArgKind::Float)) return true;
    if ((kind == ArgKind::None || kind == ArgKind::String) && cls->FindRoutine(operation)) return true;
  }
  return false;
}

}  // namespace content
