// Registers the match controller and the arena set-up classes.
#include "match/BackgroundController.h"
#include "match/EnemySpawner.h"
#include "match/GameController.h"
#include "match/PlayerSpawner.h"
#include "match/PrevenAutoDisableScript.h"
#include "platform/core/Registry.h"

namespace game {

// Enters the match's script classes in the registry passed in, each under a string spelled like
// its class; renaming a class leaves that string as it was.
void RegisterMatch(platform::Registry& r) {
  r.Register<GameController>("GameController");
  r.Register<PlayerSpawner>("PlayerSpawner");
  r.Register<EnemySpawner>("EnemySpawner");
  r.Register<BackgroundController>("BackgroundController");
  r.Register<PrevenAutoDisableScript>("PrevenAutoDisableScript");
}

}  // namespace game
