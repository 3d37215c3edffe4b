// The match scene with one chosen fighter and one enemy, at rest after the opening with the first
// exchange open, and the enemy's own escapes off: the stage of the Kai rig's move tests.
#pragma once

#include <string>
#include <vector>

#include "common/MatchStats.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "match/EnemySpawner.h"
#include "platform/anim/AnimationPlayer.h"
#include "support/MatchRoster.h"
#include "support/TestWorld.h"

namespace kaitest {

constexpr float HOME_X = -5;

struct Match {
  test::TestWorld w;
  game::PlayerControler* player = nullptr;
  game::EnemyControler* enemy = nullptr;

  Match(const std::string& fighter, int32_t enemyIndex) {
    const int32_t opened = game::MatchStats::exchanges;
    const test::StagedMatch m = test::StageMatch(w, test::RosterPlace(fighter), enemyIndex);
    player = m.player;
    enemy = m.enemy;
    if (!player || !enemy) return;
    m.NoEscapes();
    for (int i = 0; i < 600 && game::MatchStats::exchanges == opened; ++i) w.Step();
  }
  std::string State() { return player->GetComponent<platform::AnimationPlayer>()->CurrentState(); }
  static std::vector<std::string> Enemies() {
    test::TestWorld w;
    w.LoadScene("match");
    std::vector<std::string> out;
    for (auto& t : game::EnemySpawner::instance->enemies) out.push_back(t.name);
    return out;
  }
};

}  // namespace kaitest
