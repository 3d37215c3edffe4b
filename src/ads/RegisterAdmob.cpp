// Registers the ad manager.
#include "ads/AdmobManager.h"
#include "platform/core/Registry.h"

namespace game {
void RegisterAdmob(platform::Registry& r) { r.Register<AdmobManager>("AdmobManager"); }
}  // namespace game
