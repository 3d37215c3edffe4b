// A field naming a sorting layer ("Background", "Default", "Fighters", ...). Reads like a
// string; a data file naming a layer the catalogue lacks is a content error.
#pragma once

#include <cstdint>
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
  // Back-to-front position among the catalogue's layers, found once per change; -1 when unknown.
  int Index() const;

 private:
  mutable int index_ = -1;
  mutable uint64_t generation_ = 0;
};

template <>
struct FieldTraits<SortingLayerName> {
  static std::string Name() { return "sorting layer"; }
  static void Read(SortingLayerName& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
