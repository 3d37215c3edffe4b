// The match scene with one chosen fighter and one enemy, at rest after the opening with the first
// exchange open, and the enemy's own escapes off: the stage of the Kai rig's move tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "fighters/TeleportEnemy.h"
#include "match/EnemySpawner.h"
#include "match/MatchStats.h"
#include "match/PlayerSpawner.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/prefs/Prefs.h"
#include "support/TestWorld.h"

namespace kaitest {

constexpr float HOME_X = -5;

struct Match {
  test::TestWorld w;
  game::PlayerControler* player = nullptr;
  game::EnemyControler* enemy = nullptr;

  Match(const std::string& fighter, int32_t enemyIndex) {
    const int32_t opened = game::MatchStats::exchanges;
    w.LoadScene("match");
    auto& roster = game::PlayerSpawner::instance->players;
    auto it = std::find_if(roster.begin(), roster.end(), [&](auto& t) { return t.name == fighter; });
    platform::Prefs::SetInt("indexPlayer", static_cast<int32_t>(it - roster.begin()));
    w.LoadScene("match");
    game::EnemySpawner::instance->isTest = true;
    game::EnemySpawner::instance->testEnemyIndex = enemyIndex;
    w.Step();
    player = game::PlayerControler::instance.Get();
    enemy = game::EnemyControler::instance.Get();
    if (!player || !enemy) return;
    if (auto* a = dynamic_cast<game::AndroidEnemy*>(enemy)) a->percentUseSpecial = 0;
    if (auto* d = dynamic_cast<game::DefendEnemy*>(enemy)) d->percentUseSpecial = 0;
    if (auto* t = dynamic_cast<game::TeleportEnemy*>(enemy)) t->percentTeleport = 0;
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
