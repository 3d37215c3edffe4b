// Run-long match figures.
#include "common/MatchStats.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace game {

// Static figures shared by the whole run. Update overwrites the live ones, ClearLive drops those
// but keeps the run totals, and Reset clears both.
int32_t MatchStats::score = 0;
int32_t MatchStats::maxScore = 0;
int32_t MatchStats::enemiesDefeated = 0;
int32_t MatchStats::matches = 0;
int32_t MatchStats::exchanges = 0;
int32_t MatchStats::matchCoins = 0;
const char* MatchStats::state = nullptr;
std::set<std::string> MatchStats::enemiesMet;

void MatchStats::EnemyDefeated() { ++enemiesDefeated; }
void MatchStats::ExchangeOpened() { ++exchanges; }

void MatchStats::EnemyMet(const std::string& name) {
  // The insert reports true only for a new name, so a repeat logs nothing until Reset empties the
  // set.
  if (enemiesMet.insert(name).second) platform::Log::Info("met " + name);
}

void MatchStats::Update(int32_t currentScore, int32_t currentCoins, const char* stateName, bool isMatch) {
  score = currentScore;
  // Only rises: 300 followed by 120 stays 300.
  if (isMatch) maxScore = std::max(maxScore, currentScore);
  matchCoins = currentCoins;
  state = stateName;
}

void MatchStats::ClearLive() {
  score = 0;
  matchCoins = 0;
  state = nullptr;
}

void MatchStats::Reset() {
  ClearLive();
  maxScore = 0;
  enemiesDefeated = 0;
  matches = 0;
  exchanges = 0;
  enemiesMet.clear();
}

}  // namespace game
