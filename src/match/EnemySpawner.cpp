// The enemy spawner.
#include "match/EnemySpawner.h"

#include <string>

#include "common/MatchStats.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Template.h"

namespace game {

using platform::Log;

// Places one enemy at the spawn point on the first frame and again on each GenEnemy call, then
// reports the new object's name to MatchStats. OnCreate publishes the shared instance through
// which MatchLinks passes on the fighters' requests; until then such a request finds no spawner
// and is skipped.
platform::Ref<EnemySpawner> EnemySpawner::instance;

void EnemySpawner::Describe(platform::ClassInfo<EnemySpawner>& c) {
  c.Field("enemies", &EnemySpawner::enemies);
  c.Field("spawnPoint", &EnemySpawner::spawnPoint);
  c.Field("isTest", &EnemySpawner::isTest);
  c.Field("testEnemyIndex", &EnemySpawner::testEnemyIndex);
  c.Operation("GenEnemy", &EnemySpawner::GenEnemy);
}

void EnemySpawner::OnCreate() { instance = this; }

void EnemySpawner::OnFirstFrame() { GenEnemy(); }

void EnemySpawner::GenEnemy() {
  if (enemies.empty()) {
    Log::Error("EnemySpawner: no enemy templates; no enemy spawned");
    return;
  }
  const int32_t count = static_cast<int32_t>(enemies.size());
  // Drawn also in test mode, so the random sequence does not depend on it.
  int32_t i = platform::Random::Range(0, count);
  // With 3 enemies, a test index of 2 replaces the draw, while 3 or -1 fails the bounds check,
  // logs a warning and leaves the random index in place.
  if (isTest) {
    if (testEnemyIndex >= 0 && testEnemyIndex < count) i = testEnemyIndex;
    else Log::Warning("EnemySpawner: testEnemyIndex " + std::to_string(testEnemyIndex) + " is not among the " +
                      std::to_string(count) + " enemies; a random one spawned");
  }
  // A spawn that yields no object is not counted as an enemy met.
  if (platform::SceneObject* enemy = platform::SpawnAt(enemies[static_cast<size_t>(i)], spawnPoint.Get(), "EnemySpawner"))
    MatchStats::EnemyMet(enemy->name);
}

}  // namespace game
