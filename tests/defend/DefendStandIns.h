// Stand-ins for the match and the two fighters around a defend exchange: the real classes with
// their own steps switched off, recording which of their routines the exchange starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/MatchHooks.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "match/GameController.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"

namespace defendtest {

// Routines started on the fighters, in order.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class StandInMatch : public game::GameController {
 public:
  static void Describe(platform::ClassInfo<StandInMatch>& c) { c.Base<game::GameController>(); }
  void OnCreate() override {
    Instance = this;
    game::MatchHooks::Publish(this);  // the defend row reads the match through its hooks
    GSM = std::make_unique<game::GameStateManager>();
    GSM->gameState = game::GameState::Playing;
  }
  void OnFrame() override {}
};

class StandInPlayer : public game::PlayerControler {
 public:
  static void Describe(platform::ClassInfo<StandInPlayer>& c) {
    c.Base<game::PlayerControler>();
    c.Routine("Defend", &StandInPlayer::RecordDefend);
  }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override {}
  void OnFrame() override {}
  platform::Routine RecordDefend() {
    Calls().push_back("Defend");
    co_return;
  }
};

class StandInEnemy : public game::EnemyControler {
 public:
  static void Describe(platform::ClassInfo<StandInEnemy>& c) {
    c.Base<game::EnemyControler>();
    c.Routine("SpecialAttack", &StandInEnemy::RecordSpecialAttack);
  }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override {}
  void OnFrame() override {}
  platform::Routine RecordSpecialAttack() {
    Calls().push_back("SpecialAttack");
    co_return;
  }
};

// After the game classes, since the stand-ins name them as bases.
inline void RegisterStandIns() {
  auto& r = platform::Registry::Global();
  r.Register<StandInMatch>("DefendStandInMatch");
  r.Register<StandInPlayer>("DefendStandInPlayer");
  r.Register<StandInEnemy>("DefendStandInEnemy");
}

}  // namespace defendtest
