// What the parts below the match read of the running match (its state, score and coins) and what
// the ad manager writes back: the match controller implements this and publishes itself when it
// is created, so the defend row, slow motion and the ads never reach for the controller itself.
#pragma once

#include <cstdint>

#include "common/GameStateManager.h"

namespace platform { class Component; }

namespace game {

class MatchHooks {
 public:
  virtual ~MatchHooks() = default;

  virtual GameState MatchState() const = 0;   // the state of the match's own manager
  virtual int32_t MatchScore() const = 0;
  virtual int32_t MatchCoin() const = 0;      // coins collected in this match, not yet stored
  virtual void SetMatchCoin(int32_t coin) = 0;
  virtual void RefreshMatchCoin() = 0;        // the match coin display shows MatchCoin()
  // A rewarded video has just loaded, so an offer that waits for one may be made now.
  virtual void RewardVideoLoaded() {}

  // Called by the match controller when it is created. Held weakly through the component, so
  // the match reads as gone once its scene is unloaded.
  template <class T>
  static void Publish(T* controller) {
    Set(controller, controller);
  }
  // The live match controller, or nullptr.
  static MatchHooks* Live();

 private:
  static void Set(platform::Component* owner, MatchHooks* hooks);
};

}  // namespace game
