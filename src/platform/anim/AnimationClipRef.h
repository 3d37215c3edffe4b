// A clip named in a data file ("fighters/Hero" -> assets/anims/fighters/Hero.json), loaded and
// checked while the file that names it is read.
#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/core/FieldTraits.h"

namespace platform {

struct AnimationClipRef {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  explicit operator bool() const { return static_cast<bool>(clip); }
};

template <>
struct FieldTraits<AnimationClipRef> {
  static std::string Name() { return "animation clip"; }
  // A bad clip fails the file that names it, with the clip's own file and path in the message.
  static void Read(AnimationClipRef& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace platform
