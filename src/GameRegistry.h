// The game's side of start-up: its script classes and its part of the run summary.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/AppOptions.h"

namespace platform { class World; }

namespace game {

// Registers every game script class (each folder's Register function). Idempotent.
void RegisterGameClasses();
// Adds the game's run-long parts (the built-in player, the services hook) once the world exists.
void OnWorldReady(platform::World& world, const platform::AppOptions& options);
// Has the world's scene manager call SpawnServicesIfMissing before each load.
void InstallServicesHook(platform::World& world);
// Before a match or tutorial that starts without the menu's services (a run begun with
// --scene 1 or 2), spawns the services template so they are there as the scene is built.
// The menu brings its own copy; scenes outside the build list are left alone.
void SpawnServicesIfMissing(platform::World& world, const std::string& scene);
// Adds the game's fields to the run summary printed by --summary json.
void FillSummary(nlohmann::json& summary);

}  // namespace game
