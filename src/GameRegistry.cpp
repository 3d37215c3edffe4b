// Registers every game script class with the runtime's class registry.
#include "GameRegistry.h"

#include "platform/core/Registry.h"

namespace game {

void RegisterData(platform::Registry& r);
void RegisterAdmob(platform::Registry& r);

void RegisterGameClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = platform::Registry::Global();
  RegisterData(r);
  RegisterAdmob(r);
}

void OnWorldReady(platform::World&, const platform::AppOptions&) {}

void FillSummary(nlohmann::json& summary) {
  summary["state"] = nullptr;
  summary["score"] = 0;
  summary["maxScore"] = 0;
  summary["matchCoins"] = 0;
  summary["enemiesDefeated"] = 0;
  summary["matches"] = 0;
}

}  // namespace game
