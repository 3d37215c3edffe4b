// The match state and its change event.
#include <gtest/gtest.h>

#include <vector>

#include "common/GameStateManager.h"

using game::GameState;
using game::GameStateManager;

namespace {
// Records the new and old state as read from inside the event. The handler takes no arguments, so
// it needs the manager's pointer, and the manager must outlive its use; a recorded pair shows that
// both fields are already updated when handlers run.
struct Watcher {
  GameStateManager* gsm;
  std::vector<std::pair<GameState, GameState>> seen;
  void Changed() { seen.emplace_back(gsm->gameState, gsm->lastGameState); }
};
}  // namespace

TEST(GameStateManager, FreshThenPlayingCallsEachHandlerOnceWithNewAndOld) {
  GameStateManager gsm;
  EXPECT_EQ(gsm.gameState, GameState::NullState);
  EXPECT_EQ(gsm.lastGameState, GameState::NullState);
  Watcher a{&gsm, {}}, b{&gsm, {}};
  gsm.OnStateChange.Add(&a, &Watcher::Changed);
  gsm.OnStateChange.Add(&b, &Watcher::Changed);
  gsm.SetGameState(GameState::Playing);
  using P = std::pair<GameState, GameState>;
  EXPECT_EQ(a.seen, (std::vector<P>{{GameState::Playing, GameState::NullState}}));
  EXPECT_EQ(b.seen, a.seen);
}

TEST(GameStateManager, SameStateTwiceRaisesTwiceAndOverwritesLast) {
  GameStateManager gsm;
  Watcher w{&gsm, {}};
  gsm.OnStateChange.Add(&w, &Watcher::Changed);
  gsm.SetGameState(GameState::Playing);
  gsm.SetGameState(GameState::Paused);
  // Setting the state it already has is not filtered out: the third call raises the event again
  // and puts Paused over Playing in lastGameState, so the state before the pause is lost.
  gsm.SetGameState(GameState::Paused);
  EXPECT_EQ(gsm.gameState, GameState::Paused);
  EXPECT_EQ(gsm.lastGameState, GameState::Paused);
  EXPECT_EQ(w.seen.size(), 3u);
}

TEST(GameStateManager, WithoutHandlersStateStillChanges) {
  GameStateManager gsm;
  gsm.SetGameState(GameState::GameOver);
  EXPECT_EQ(gsm.gameState, GameState::GameOver);
  EXPECT_EQ(gsm.lastGameState, GameState::NullState);
}

TEST(GameStateManager, HandlerAddedTwiceIsCalledTwiceAndRemoveTakesOne) {
  GameStateManager gsm;
  Watcher w{&gsm, {}};
  gsm.OnStateChange.Add(&w, &Watcher::Changed);
  gsm.OnStateChange.Add(&w, &Watcher::Changed);
  gsm.SetGameState(GameState::Playing);
  EXPECT_EQ(w.seen.size(), 2u);
  // Remove takes off one of the two equal entries, so the next change adds one call: 2 + 1 = 3.
  gsm.OnStateChange.Remove(&w, &Watcher::Changed);
  gsm.SetGameState(GameState::Paused);
  EXPECT_EQ(w.seen.size(), 3u);
  EXPECT_STREQ(game::GameStateName(GameState::Paused), "Paused");
}
