// Registers the ads and connectivity classes.
#include "ads/NetworkManager.h"
#include "platform/core/Registry.h"

namespace game {
void RegisterAds(platform::Registry& r) { r.Register<NetworkManager>("NetworkManager"); }
}  // namespace game
