// What the fighters ask of the rest of the match (round flow, spawners, result words), in one
// place so a fighter can be exercised on its own and a test can listen in.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace game {

class FighterLinks {
 public:
  virtual ~FighterLinks() = default;

  // The match controller; each call is skipped when there is none.
  virtual void NextRound();
  virtual void IncreaseCoin(int32_t numCoin);
  virtual void StartGameOver();
  virtual int32_t Mode() const;  // MODE_ATK when there is no match controller
  virtual void SetMode(int32_t mode);
  // The enemy spawner, the effect spawner and the result words.
  virtual void GenEnemy();
  virtual void GenCoin(platform::Vec3 position);
  virtual void GenExplosionEffect(int32_t type, bool isSkillOfEnemy);
  virtual void ShowInfoText(int32_t type);

  static FighterLinks& Current();
  // Not owned; nullptr puts the real links back.
  static void Use(FighterLinks* links);
};

}  // namespace game
