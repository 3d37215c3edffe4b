// The slowed game of a finishing move. It belongs to the object whose move slowed it and ends with
// that move however the move ends (its last step, a hit or a fall that cuts its animation, the
// object switched off or destroyed, the match left); pause and game over keep the time scale
// they set, and a resumed match comes back to the slow that is still running.
#pragma once

#include <string>

#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class SlowMotion : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SlowMotion>& c);

  // `owner` slows the whole game to `scale` until End(owner), for as long as its animation plays
  // the state it plays now. A newer slow takes the place of an older one.
  static void Begin(platform::SceneObject& owner, float scale);
  // Ends the slow when `owner` holds it and puts a game in play back to normal speed; false
  // when it holds none (already ended, cut short, or another's).
  static bool End(platform::SceneObject& owner);
  // The scale a game in play runs at: the running slow's, or 1.
  static float PlayingScale();
  static bool Active();

  void OnFrame() override;
  void OnDisable() override;

 private:
  void Cut();
  // Sets the global scale to PlayingScale(), unless the match is paused or over.
  static void Apply();

  float scale_ = 1;
  std::string state_;  // the owner's animation state that the slow belongs to
};

}  // namespace game
