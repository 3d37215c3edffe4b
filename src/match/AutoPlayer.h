// The built-in player of --autoplay: it watches the screen as a person would (the marker over
// the zone, the arrow to tap, the game-over panel, an ad over everything) and plays only through
// the input system, with a human reaction time. Right with chance hitRate at each decision.
#pragma once

#include <cstdint>
#include <random>

#include "platform/core/Math.h"
#include "platform/core/System.h"

namespace platform {
class Input;
class SceneObject;
}  // namespace platform

namespace game {

class AutoPlayer : public platform::System {
 public:
  static constexpr double REACTION_SECONDS = 0.25;
  explicit AutoPlayer(float hitRate, uint64_t seed = 7);

  // Runs after the input system has latched this frame: what it taps arrives next frame.
  void BeginFrame(platform::World& world) override;
  int Taps() const { return taps_; }

 private:
  bool Chance() { return std::uniform_real_distribution<float>(0, 1)(rng_) < hitRate_; }
  bool Ready(double now) const { return now >= nextActionAt_; }
  void Tap(platform::Input& input, platform::Vec2 pixels, double now);
  bool CloseAd(platform::Input& input, double now);
  bool PlayGameOver(platform::World& world, platform::Input& input, double now);
  bool PlayDefend(platform::Input& input, double now);
  bool PlayAttack(platform::Input& input, double now);

  float hitRate_;
  std::mt19937_64 rng_;  // its own draws, so the game's random numbers are the same as a person's run
  double nextActionAt_ = 0;
  bool barOpen_ = false;      // the bar was tappable last frame
  bool willHit_ = false;      // decided when the bar opens
  double missAt_ = 0;         // when a planned miss taps
  double gameOverSince_ = -1;
  float lastMarkerX_ = 0;
  bool hasLastMarkerX_ = false;
  int taps_ = 0;
};

}  // namespace game
