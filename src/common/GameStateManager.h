// The match state (playing, paused, over) with its previous value and a change event.
#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace game {

enum class GameState : int32_t { NullState = 0, MainMenu = 1, Playing = 2, GameOver = 3, Paused = 4, Continue = 5 };
const char* GameStateName(GameState state);

// Handlers take no arguments; they read the manager to learn the new and previous state.
using OnStateChangeHandler = platform::Event<>::Handler;

class GameStateManager {
 public:
  GameStateManager() = default;
  // The lazily made shared manager; the match keeps its own in GameController::GSM instead.
  static GameStateManager& Instance();

  platform::Event<> OnStateChange;
  GameState gameState = GameState::NullState;
  GameState lastGameState = GameState::NullState;

  // No comparison with the current state: setting the same state still raises the event.
  void SetGameState(GameState newGameState);
};

}  // namespace game
