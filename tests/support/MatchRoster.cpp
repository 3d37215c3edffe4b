// Reads the spawners' lists out of the match scene file and stages the match.
#include "support/MatchRoster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>
#include <nlohmann/json.hpp>

#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "fighters/TeleportEnemy.h"
#include "match/EnemySpawner.h"
#include "platform/prefs/Prefs.h"
#include "support/TestWorld.h"

namespace test {

namespace {

// The named list of the first component of `type` anywhere in the scene's object tree.
const nlohmann::json* FindList(const nlohmann::json& object, const char* type, const char* field) {
  // Depth first: an object's own components are tried before its children. A component of the
  // right type that lacks the field is passed over and the search goes on.
  if (object.contains("components"))
    for (const auto& c : object["components"])
      if (c.value("type", "") == type && c.contains(field)) return &c[field];
  if (object.contains("children"))
    for (const auto& child : object["children"])
      if (const nlohmann::json* found = FindList(child, type, field)) return found;
  return nullptr;
}

// The template names in that list, in order; empty when the scene has none.
std::vector<std::string> Names(const char* type, const char* field) {
  std::ifstream in(TestWorld::AssetsDir() + "/scenes/match.json");
  // With exceptions turned off, a missing or malformed file parses to a discarded value, which
  // is_object() rejects, so the result is an empty list.
  nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  const nlohmann::json* list = nullptr;
  // The pointer found here points into the parsed scene, so the names are copied out before that
  // goes out of scope.
  if (scene.is_object() && scene.contains("objects"))
    for (const auto& o : scene["objects"])
      if ((list = FindList(o, type, field))) break;
  std::vector<std::string> names;
  // An entry that is not a string keeps its slot as "", so later indices still match the scene: in
  // ["A", null, "B"], B stays at 2.
  if (list)
    for (const auto& name : *list) names.push_back(name.is_string() ? name.get<std::string>() : "");
  return names;
}

// The index of the first match, so a duplicate name gives its earliest place. A missing name fails
// the test without stopping it and returns -1.
int32_t Place(const char* type, const char* field, const std::string& name) {
  const std::vector<std::string> names = Names(type, field);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int32_t>(i);
  ADD_FAILURE() << name << " is not in the match scene's " << type << "." << field;
  return -1;
}

}  // namespace

int32_t RosterPlace(const std::string& fighter) { return Place("PlayerSpawner", "players", fighter); }
int32_t PoolPlace(const std::string& enemy) { return Place("EnemySpawner", "enemies", enemy); }
std::vector<std::string> RosterNames() { return Names("PlayerSpawner", "players"); }
std::vector<std::string> PoolNames() { return Names("EnemySpawner", "enemies"); }

StagedMatch StageMatch(TestWorld& w, int32_t fighter, int32_t enemy, const std::string& scene) {
  // A negative fighter leaves the stored choice as it was.
  if (fighter >= 0) platform::Prefs::SetInt("indexPlayer", fighter);
  w.LoadScene(scene);
  // The spawner's instance is dereferenced unchecked, so the scene must have published one by the
  // time it is loaded. Both fields are set before the first frame runs.
  game::EnemySpawner::instance->isTest = true;
  game::EnemySpawner::instance->testEnemyIndex = enemy;
  w.Step();
  return {game::PlayerControler::instance.Get(), game::EnemyControler::instance.Get()};
}

// Const because only the enemy pointed to changes. A cast that doesn't fit, or a null enemy, gives
// null and is skipped.
void StagedMatch::NoEscapes() const {
  if (auto* a = dynamic_cast<game::AndroidEnemy*>(enemy)) a->percentUseSpecial = 0;
  if (auto* d = dynamic_cast<game::DefendEnemy*>(enemy)) d->percentUseSpecial = 0;
  if (auto* t = dynamic_cast<game::TeleportEnemy*>(enemy)) t->percentTeleport = 0;
}

}  // namespace test
