// Registers the match controller and the arena set-up classes, and links the fighters to the match.
#include "match/BackgroundController.h"
#include "match/EnemySpawner.h"
#include "match/GameController.h"
#include "match/MatchLinks.h"
#include "match/PlayerSpawner.h"
#include "match/PrevenAutoDisableScript.h"
#include "match/UI_Coin.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterMatch(platform::Registry& r) {
  r.Register<GameController>("GameController");
  r.Register<PlayerSpawner>("PlayerSpawner");
  r.Register<EnemySpawner>("EnemySpawner");
  r.Register<BackgroundController>("BackgroundController");
  r.Register<PrevenAutoDisableScript>("PrevenAutoDisableScript");
  r.Register<UI_Coin>("UI_Coin");
  MatchLinks::Install();
}

}  // namespace game
