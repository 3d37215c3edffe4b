// Reading clip names from scene and template files.
#include "platform/anim/AnimationClipRef.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/ContentError.h"

namespace platform {

// Turns a clip name in a data file into a loaded clip: null clears the reference, while a string
// is looked up in the shared library, so files that name the same clip share one copy.
void FieldTraits<AnimationClipRef>::Read(AnimationClipRef& out, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) ctx.Fail("a clip name (string) or null");
  std::string name = j.get<std::string>();
  try {
    out.clip = AnimationLibrary::Global().Get(name);
  } catch (const ContentError& e) {
    ctx.Fail("a valid animation clip \"" + name + "\" (" + e.what() + ")");
  }
  out.name = name;
}

}  // namespace platform
