// The fighters' links to the running match: straight to the shared instances of the match
// controller, the enemy spawner, the effect spawner and the result words, each call skipped when
// its part is not there.
#pragma once

#include <cstdint>

#include "fighters/FighterLinks.h"

namespace game {

class MatchLinks : public FighterLinks {
 public:
  void NextRound() override;
  void IncreaseCoin(int32_t numCoin) override;
  void StartGameOver() override;
  int32_t Mode() const override;  // MODE_ATK when there is no match controller
  void SetMode(int32_t mode) override;
  void GenEnemy() override;
  void GenCoin(platform::Vec3 position) override;
  void GenExplosionEffect(int32_t type, bool isSkillOfEnemy) override;
  void ShowInfoText(int32_t type) override;

  // Makes these the fighters' default links; called when the match's classes are registered.
  static void Install();
};

}  // namespace game
