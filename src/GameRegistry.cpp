// Registers every game script class with the runtime's class registry.
#include "GameRegistry.h"

namespace game {

void RegisterGameClasses() {
  static bool done = false;
  if (done) return;
  done = true;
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
