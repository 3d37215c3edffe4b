// The enemy spawner.
#include "match/EnemySpawner.h"

namespace game {

platform::Ref<EnemySpawner> EnemySpawner::instance;

void EnemySpawner::Describe(platform::ClassInfo<EnemySpawner>& c) {
  c.Field("enemies", &EnemySpawner::enemies);
  c.Field("spawnPoint", &EnemySpawner::spawnPoint);
  c.Field("isTest", &EnemySpawner::isTest);
  c.Field("testEnemyIndex", &EnemySpawner::testEnemyIndex);
  c.Operation("GenEnemy", &EnemySpawner::GenEnemy);
}

void EnemySpawner::GenEnemy() {}
void EnemySpawner::OnCreate() {}
void EnemySpawner::OnFirstFrame() {}

}  // namespace game
