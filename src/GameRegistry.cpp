// Registers every game script class with the runtime's class registry, and starts the services.
#include "GameRegistry.h"

#include <algorithm>

#include "ads/AdmobManager.h"
#include "ads/NetworkManager.h"
#include "audio/SoundManager.h"
#include "common/MatchStats.h"
#include "data/DataScript.h"
#include "match/AutoPlayer.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"

namespace game {

void RegisterCommon(platform::Registry& r);
void RegisterData(platform::Registry& r);
void RegisterFighters(platform::Registry& r);
void RegisterSkills(platform::Registry& r);
void RegisterAttack(platform::Registry& r);
void RegisterDefend(platform::Registry& r);
void RegisterMatch(platform::Registry& r);
void RegisterAudio(platform::Registry& r);
void RegisterAds(platform::Registry& r);
void RegisterAdmob(platform::Registry& r);
void RegisterTutorial(platform::Registry& r);
void RegisterMenu(platform::Registry& r);

void RegisterGameClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = platform::Registry::Global();
  // Bases before the classes built on them: the shared visible-object base comes first.
  RegisterCommon(r);
  RegisterData(r);
  RegisterFighters(r);
  RegisterSkills(r);
  RegisterAttack(r);
  RegisterDefend(r);
  RegisterMatch(r);
  RegisterAudio(r);
  RegisterAds(r);
  RegisterAdmob(r);
  RegisterTutorial(r);
  RegisterMenu(r);
}

void OnWorldReady(platform::World& world, const platform::AppOptions& options) {
  InstallServicesHook(world);
  if (options.autoplay) world.AddSystem<AutoPlayer>(*options.autoplay, options.seed.value_or(7));
}

void InstallServicesHook(platform::World& world) {
  if (auto* scenes = world.GetSystem<platform::SceneManager>()) scenes->SetBeforeLoadHook(SpawnServicesIfMissing);
}

void SpawnServicesIfMissing(platform::World&, const std::string& scene) {
  const auto& build = platform::SceneManager::BuildScenes();
  auto it = std::find(build.begin(), build.end(), scene);
  // The kit scenes (kit-*.json) are matches too, and play with the services.
  bool kit = scene.rfind("kit-", 0) == 0;
  if ((it == build.end() && !kit) || it == build.begin()) return;
  if (DataScript::Instance && SoundManager::Instance && AdmobManager::Instance && NetworkManager::Instance) return;
  // A copy of a service that is already running removes itself, so a partial set is completed.
  platform::Spawn(*platform::TemplateLibrary::Global().Get("services"), {0, 0, 0});
}

void FillSummary(nlohmann::json& summary) {
  summary["bestScore"] = platform::Prefs::GetInt("HiScore");
  summary["storedCoins"] = platform::Prefs::GetInt("Coin");
  if (MatchStats::state) summary["state"] = MatchStats::state;
  else summary["state"] = nullptr;
  summary["score"] = MatchStats::score;
  summary["maxScore"] = MatchStats::maxScore;
  summary["matchCoins"] = MatchStats::matchCoins;
  summary["enemiesDefeated"] = MatchStats::enemiesDefeated;
  summary["matches"] = MatchStats::matches;
  summary["exchanges"] = MatchStats::exchanges;
  summary["enemiesMet"] = MatchStats::enemiesMet;  // sorted by name
}

}  // namespace game
