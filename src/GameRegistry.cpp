// Registers every game script class with the runtime's class registry.
#include "GameRegistry.h"

#include "match/AutoPlayer.h"
#include "match/MatchStats.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace game {

void RegisterData(platform::Registry& r);
void RegisterFighters(platform::Registry& r);
void RegisterSkills(platform::Registry& r);
void RegisterAttack(platform::Registry& r);
void RegisterDefend(platform::Registry& r);
void RegisterMatch(platform::Registry& r);
void RegisterAudio(platform::Registry& r);
void RegisterAds(platform::Registry& r);
void RegisterAdmob(platform::Registry& r);

void RegisterGameClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = platform::Registry::Global();
  RegisterData(r);
  // Bases before the classes built on them: the visible-object base lives with the fighters.
  RegisterFighters(r);
  RegisterSkills(r);
  RegisterAttack(r);
  RegisterDefend(r);
  RegisterMatch(r);
  RegisterAudio(r);
  RegisterAds(r);
  RegisterAdmob(r);
}

void OnWorldReady(platform::World& world, const platform::AppOptions& options) {
  if (options.autoplay) world.AddSystem<AutoPlayer>(*options.autoplay, options.seed.value_or(7));
}

void FillSummary(nlohmann::json& summary) {
  if (MatchStats::state) summary["state"] = MatchStats::state;
  else summary["state"] = nullptr;
  summary["score"] = MatchStats::score;
  summary["maxScore"] = MatchStats::maxScore;
  summary["matchCoins"] = MatchStats::matchCoins;
  summary["enemiesDefeated"] = MatchStats::enemiesDefeated;
  summary["matches"] = MatchStats::matches;
}

}  // namespace game
