// Registers the shared base classes, before every folder that builds on them.
#include "common/MyGameObject.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterCommon(platform::Registry& r) { r.Register<MyGameObject>("MyGameObject"); }

}  // namespace game
