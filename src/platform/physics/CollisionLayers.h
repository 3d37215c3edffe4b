// The collision layers colliders sit on and the matrix of which layers meet, read from
// assets/config/physics.json. Pairs whose layers never meet are never made: the matrix becomes
// Box2D filter categories and masks, which the broad phase and the trigger tracker both honour.
//
// File: {"layers": ["Default", "Ground", ...], "meet": [["Ground", "Fighter"], ...]}.
// "Default" always exists and meets every layer, so a collider placed on no layer behaves as if
// there were no layers at all; any other layer meets only the layers it is paired with.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/FieldTraits.h"

namespace platform {

class CollisionLayers {
 public:
  static constexpr int MAX_LAYERS = 16;  // Box2D's filter has 16 category bits
  static CollisionLayers& Global();
  // Loads `path` into the global matrix; a missing file is logged and leaves only "Default",
  // a bad one throws ContentError.
  static void LoadGlobal(const std::string& path);

  // Throws ContentError (file, JSON path, expectation); unchanged on failure.
  void LoadJson(const nlohmann::json& root, const std::string& file);
  void Reset();  // only "Default"

  // Set up from code (benchmarks, tests). Add returns the index of a new or existing layer,
  // -1 when all 16 are taken.
  int Add(const std::string& name);
  void SetMeet(const std::string& a, const std::string& b, bool meet);

  int Index(const std::string& name) const;  // -1 when unknown
  const std::vector<std::string>& Names() const { return names_; }
  bool Meet(int a, int b) const;
  uint16_t Category(int index) const { return static_cast<uint16_t>(1u << index); }
  uint16_t Mask(int index) const { return masks_[static_cast<size_t>(index)]; }
  // Bumped on every change, so colliders built against an older matrix refilter.
  uint64_t Version() const { return version_; }

 private:
  std::vector<std::string> names_{"Default"};
  std::vector<uint16_t> masks_{0xFFFF};
  uint64_t version_ = 1;
};

// A collider's layer as a field: a name, resolved to its index when it is set.
struct CollisionLayerName {
  std::string name = "Default";
  int index = 0;  // into CollisionLayers::Global()
};

// A data file naming a layer the matrix lacks is a content error.
template <>
struct FieldTraits<CollisionLayerName> {
  static std::string Name() { return "collision layer"; }
  static void Read(CollisionLayerName& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
