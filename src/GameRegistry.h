// The game's side of start-up: its script classes and its part of the run summary.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/app/AppOptions.h"

namespace platform { class World; }

namespace game {

// Registers every game script class (each folder's Register function). Idempotent.
void RegisterGameClasses();
// Adds the game's run-long parts (the built-in player) once the world exists.
void OnWorldReady(platform::World& world, const platform::AppOptions& options);
// Adds the game's fields to the run summary printed by --summary json.
void FillSummary(nlohmann::json& summary);

}  // namespace game
