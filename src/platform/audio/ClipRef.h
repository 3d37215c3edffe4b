// A sound clip named in a data file, resolved through the sound catalogue when the file is read.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/FieldTraits.h"

namespace platform {

struct ClipRef {
  std::string name;
  AudioClipPtr clip;

  // The catalogue's clip of that name; an unknown name logs a warning and stays empty.
  static ClipRef Named(const std::string& name);
  explicit operator bool() const { return static_cast<bool>(clip); }
};

// Fails the load when the name is not in the catalogue (or no catalogue is set up to check it).
AudioClipPtr ResolveClip(const std::string& name, LoadContext& ctx);

template <>
struct FieldTraits<ClipRef> {
  static std::string Name() { return "sound clip"; }
  // null leaves the field unset; the owning class decides whether that is allowed.
  static void Read(ClipRef& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) ctx.Fail("a sound clip name (string) or null");
    out.name = j.get<std::string>();
    out.clip = ResolveClip(out.name, ctx);
  }
};

}  // namespace platform
