// The game's side of start-up: its script classes and its part of the run summary.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

// Registers every game script class (each folder's Register function). Idempotent.
void RegisterGameClasses();
// Adds the game's fields to the run summary printed by --summary json.
void FillSummary(nlohmann::json& summary);

}  // namespace game
