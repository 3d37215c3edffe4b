// Run-long match figures for the run summary: kept here so they outlive each match scene.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace game {

struct MatchStats {
  static int32_t score;            // the live match's score
  static int32_t maxScore;         // highest score reached in any match of this run
  static int32_t enemiesDefeated;  // this run
  static int32_t matches;          // game overs this run
  static int32_t exchanges;        // attack and defend exchanges opened this run
  static int32_t matchCoins;       // the live match's coins, not yet stored
  static const char* state;        // the live match's state name; nullptr with no match controller
  static std::set<std::string> enemiesMet;  // the kinds of enemy that came out this run, by name

  // Called by an enemy when it dies.
  static void EnemyDefeated();
  // Called when an enemy comes out; the first of its kind in the run is logged.
  static void EnemyMet(const std::string& name);
  // Called when the timing bar opens for a tap, or the move list for a row.
  static void ExchangeOpened();
  // The live controller's figures; maxScore follows the score of real matches only.
  static void Update(int32_t currentScore, int32_t currentCoins, const char* stateName, bool isMatch);
  // The match controller is gone: no live match figures.
  static void ClearLive();
  static void Reset();
};

}  // namespace game
