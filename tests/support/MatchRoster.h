// The match scene staged for a test: places in its roster and enemy pool by template name (read
// from the scene file, so a test names what it means and stays right when the lists grow), and
// the scene loaded with a chosen fighter against a chosen enemy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {
class EnemyControler;
class PlayerControler;
}  // namespace game

namespace test {

class TestWorld;

// "fighters/Ryn" in the player spawner's list, "enemies/Ashmaw" in the enemy spawner's; a failure
// of the calling test and -1 when the name is not there.
int32_t RosterPlace(const std::string& fighter);
int32_t PoolPlace(const std::string& enemy);
// The whole roster and pool in their places, read from the scene file without a world, so a test
// table can hold one case per fighter or enemy.
std::vector<std::string> RosterNames();
std::vector<std::string> PoolNames();

struct StagedMatch {
  game::PlayerControler* player = nullptr;
  game::EnemyControler* enemy = nullptr;

  // Switches off the enemy's own escapes (block, defence, teleport), so that a strike at it lands
  // or misses by its reach alone.
  void NoEscapes() const;
};

// Loads `scene` with the fighter at roster place `fighter` (the stored choice when negative)
// against the enemy at pool place `enemy` (and the same kind after it), and steps its first frame.
StagedMatch StageMatch(TestWorld& w, int32_t fighter, int32_t enemy, const std::string& scene = "match");

}  // namespace test
