// The player spawner.
#include "match/PlayerSpawner.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Template.h"

namespace game {

using platform::Log;

// Spawns the player's fighter when the scene starts: OnFirstFrame reads the stored "indexPlayer"
// and GenPlayer turns that index into a template placed at spawnPoint.
platform::Ref<PlayerSpawner> PlayerSpawner::instance;

void PlayerSpawner::Describe(platform::ClassInfo<PlayerSpawner>& c) {
  c.Field("players", &PlayerSpawner::players);
  c.Field("spawnPoint", &PlayerSpawner::spawnPoint);
  c.Operation("GenPlayer", &PlayerSpawner::GenPlayer);
}

void PlayerSpawner::OnCreate() { instance = this; }

void PlayerSpawner::OnFirstFrame() { GenPlayer(platform::Prefs::GetInt("indexPlayer")); }

void PlayerSpawner::GenPlayer(int32_t index) {
  // Must come before the range check, whose fallback to fighter 0 needs at least one template.
  if (players.empty()) {
    Log::Error("PlayerSpawner: no fighter templates; no player's fighter spawned");
    return;
  }
  // The roster writes -1 before any fighter is chosen; the match still needs a fighter.
  if (index < 0 || index >= static_cast<int32_t>(players.size())) {
    Log::Warning("PlayerSpawner: fighter index " + std::to_string(index) + " is not among the " +
                 std::to_string(players.size()) + " fighters; fighter 0 spawned");
    index = 0;
  }
  // The index is now within the list: with three templates, 2 stays 2, while 3 and -1 have become
  // 0.
  platform::SpawnAt(players[static_cast<size_t>(index)], spawnPoint.Get(), "PlayerSpawner");
}

}  // namespace game
