// A field naming a sprite of the catalogue. Reads like a string; a data file naming a sprite the
// loaded catalogue lacks is a content error. Empty means no sprite.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/FieldTraits.h"

namespace platform {

struct SpriteDesc;

struct SpriteName {
  std::string name;
  // The catalogue entry, looked up by name once after each change of name or catalogue (not
  // every frame); nullptr for no sprite or an unknown one.
  const SpriteDesc* Resolve() const;
  int Index() const;  // in the global catalogue; -1 for none
  SpriteName() = default;
  SpriteName(std::string n) : name(std::move(n)) {}
  SpriteName(const char* n) : name(n) {}
  operator const std::string&() const { return name; }
  bool empty() const { return name.empty(); }
  friend bool operator==(const SpriteName& a, const SpriteName& b) { return a.name == b.name; }

 private:
  mutable int index_ = -1;
  mutable uint64_t generation_ = 0;  // of the catalogue index_ was found in; 0: not yet
  mutable std::string failedName_;   // the unknown name index_ == -2 stands for
};

template <>
struct FieldTraits<SpriteName> {
  static std::string Name() { return "sprite"; }
  static void Read(SpriteName& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
