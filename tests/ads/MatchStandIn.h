// Stand-ins for the match and tutorial controllers, wired to the ad manager exactly as the real
// ones are: publish at creation, answer the ad manager's questions.
#pragma once

#include <string>

#include "ads/TutorialHooks.h"
#include "common/GameStateManager.h"
#include "common/MatchHooks.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace test {

struct MatchStandIn : platform::Script, game::MatchHooks {
  game::GameStateManager GSM;
  int32_t coin = 0;
  std::string coinShown = "0";  // what the match coin display shows

  void OnCreate() override {
    game::MatchHooks::Publish(this);
    GSM.SetGameState(game::GameState::Playing);
  }
  game::GameState MatchState() const override { return GSM.gameState; }
  int32_t MatchScore() const override { return 0; }
  int32_t MatchCoin() const override { return coin; }
  void SetMatchCoin(int32_t c) override { coin = c; }
  void RefreshMatchCoin() override { coinShown = std::to_string(coin); }
};

struct TutorialStandIn : platform::Script {
  void OnCreate() override { game::TutorialHooks::Publish(this); }
};

inline const bool STAND_INS_REGISTERED =
    (platform::Registry::Global().Register<MatchStandIn>("MatchStandIn"),
     platform::Registry::Global().Register<TutorialStandIn>("TutorialStandIn"), true);

}  // namespace test
