// What the fighters ask of the rest of the match (round flow, spawners, result words), in one
// place so a fighter can be exercised on its own and a test can listen in. The match puts its
// own links in as the default (match/MatchLinks); these bodies are a fighter without a match.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace game {

class FighterLinks {
 public:
  virtual ~FighterLinks() = default;

  // The round flow: with no match, nothing happens and the round is always an attack.
  virtual void NextRound() {}
  virtual void IncreaseCoin(int32_t) {}
  virtual void StartGameOver() {}
  virtual int32_t Mode() const;  // MODE_ATK
  virtual void SetMode(int32_t) {}
  // The enemy spawner, the effect spawner and the result words.
  virtual void GenEnemy() {}
  virtual void GenCoin(platform::Vec3) {}
  virtual void GenExplosionEffect(int32_t, bool) {}
  virtual void ShowInfoText(int32_t) {}

  // The links in use: those a test put in, else the default, else these empty ones.
  static FighterLinks& Current();
  // Not owned; nullptr puts the default back.
  static void Use(FighterLinks* links);
  // The match's real links, put in once when its classes are registered. Not owned.
  static void UseByDefault(FighterLinks* links);
};

}  // namespace game
