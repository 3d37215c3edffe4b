// The animation module's classes in the registry.
#include "platform/anim/Register.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Registry.h"

namespace platform {

void RegisterAnimClasses() { Registry::Global().Register<AnimationPlayer>("AnimationPlayer"); }

}  // namespace platform
