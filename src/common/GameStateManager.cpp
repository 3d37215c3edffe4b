// State changes of the match.
#include "common/GameStateManager.h"

#include <memory>

namespace game {

// Names states, creates the shared manager on first use and records state changes. A value outside
// the enum's list is named "NullState".
const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::NullState: return "NullState";
    case GameState::MainMenu: return "MainMenu";
    case GameState::Playing: return "Playing";
    case GameState::GameOver: return "GameOver";
    case GameState::Paused: return "Paused";
    case GameState::Continue: return "Continue";
  }
  return "NullState";
}

GameStateManager& GameStateManager::Instance() {
  static std::unique_ptr<GameStateManager> _instance;
  if (!_instance) _instance = std::make_unique<GameStateManager>();
  return *_instance;
}

void GameStateManager::SetGameState(GameState newGameState) {
  GameState old = gameState;
  gameState = newGameState;
  lastGameState = old;
  // Runs last because handlers read both fields: going from Playing to Paused, they find Paused as
  // current and Playing as previous.
  if (!OnStateChange.Empty()) OnStateChange.Invoke();
}

}  // namespace game
