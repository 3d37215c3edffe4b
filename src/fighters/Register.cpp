// Registers the fighter classes, bases first.
#include "fighters/AbstractCharacterControler.h"
#include "fighters/AndroidEnemy.h"
#include "fighters/DamageNumber.h"
#include "fighters/DefendEnemy.h"
#include "fighters/DetectorScript.h"
#include "fighters/EnemyControler.h"
#include "fighters/EnemyHealthBar.h"
#include "fighters/EnemyNameLabel.h"
#include "fighters/HitImpact.h"
#include "fighters/Hopling.h"
#include "fighters/PlayerControler.h"
#include "fighters/PlayerDefendDetector.h"
#include "fighters/PlayerHealthBar.h"
#include "fighters/TeleportEnemy.h"
#include "platform/core/Registry.h"

namespace game {

// Enters the fighter scripts in the registry under their class names, with a class that others
// build on ahead of them. A new fighter class goes below the one its Describe names as base.
void RegisterFighters(platform::Registry& r) {
  r.Register<AbstractCharacterControler>("AbstractCharacterControler");
  r.Register<PlayerControler>("PlayerControler");
  // Stays above TeleportEnemy, whose Describe names this class as its base.
  r.Register<EnemyControler>("EnemyControler");
  r.Register<AndroidEnemy>("AndroidEnemy");
  r.Register<DefendEnemy>("DefendEnemy");
  r.Register<TeleportEnemy>("TeleportEnemy");
  r.Register<DetectorScript>("DetectorScript");
  r.Register<PlayerHealthBar>("PlayerHealthBar");
  r.Register<EnemyHealthBar>("EnemyHealthBar");
  r.Register<HitImpact>("HitImpact");
  r.Register<DamageNumber>("DamageNumber");
  r.Register<Hopling>("Hopling");
  r.Register<EnemyNameLabel>("EnemyNameLabel");
  // Derives straight from Script and looks up PlayerControler only at run time through
  // GetComponent, so its place does not depend on the fighters above.
  r.Register<PlayerDefendDetector>("PlayerDefendDetector");
}

}  // namespace game
