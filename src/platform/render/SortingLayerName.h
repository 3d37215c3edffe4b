// A field naming a sorting layer ("Background", "Default", "Fighters", ...). Reads like a
// string; a data file naming a layer the catalogue lacks is a content error.
#pragma once

#include <string>

#include "platform/core/FieldTraits.h"

namespace platform {

struct SortingLayerName {
  std::string name = "Default";
  SortingLayerName() = default;
  SortingLayerName(std::string n) : name(std::move(n)) {}
  SortingLayerName(const char* n) : name(n) {}
  operator const std::string&() const { return name; }
  friend bool operator==(const SortingLayerName& a, const SortingLayerName& b) { return a.name == b.name; }
};

template <>
struct FieldTraits<SortingLayerName> {
  static std::string Name() { return "sorting layer"; }
  static void Read(SortingLayerName& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
