// A field naming a sprite of the catalogue. Reads like a string; a data file naming a sprite the
// loaded catalogue lacks is a content error. Empty means no sprite.
#pragma once

#include <string>

#include "platform/core/FieldTraits.h"

namespace platform {

struct SpriteName {
  std::string name;
  SpriteName() = default;
  SpriteName(std::string n) : name(std::move(n)) {}
  SpriteName(const char* n) : name(n) {}
  operator const std::string&() const { return name; }
  bool empty() const { return name.empty(); }
  friend bool operator==(const SpriteName& a, const SpriteName& b) { return a.name == b.name; }
};

template <>
struct FieldTraits<SpriteName> {
  static std::string Name() { return "sprite"; }
  static void Read(SpriteName& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
