// Registers the player-data classes.
#include "data/DataScript.h"
#include "platform/core/Registry.h"

namespace game {
void RegisterData(platform::Registry& r) { r.Register<DataScript>("DataScript"); }
}  // namespace game
