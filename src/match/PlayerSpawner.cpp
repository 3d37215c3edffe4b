// The player spawner.
#include "match/PlayerSpawner.h"

namespace game {

platform::Ref<PlayerSpawner> PlayerSpawner::instance;

void PlayerSpawner::Describe(platform::ClassInfo<PlayerSpawner>& c) {
  c.Field("players", &PlayerSpawner::players);
  c.Field("spawnPoint", &PlayerSpawner::spawnPoint);
  c.Operation("GenPlayer", &PlayerSpawner::GenPlayer);
}

void PlayerSpawner::GenPlayer(int32_t) {}
void PlayerSpawner::OnCreate() {}
void PlayerSpawner::OnFirstFrame() {}

}  // namespace game
