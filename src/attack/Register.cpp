// Registers the timing bar, marker and result feedback classes.
#include "attack/MovingPart.h"
#include "attack/ResultText.h"
#include "attack/ResultTextControler.h"
#include "attack/StatusBar.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterAttack(platform::Registry& r) {
  r.Register<StatusBar>("StatusBar");
  r.Register<MovingPart>("MovingPart");
  r.Register<ResultText>("ResultText");
  r.Register<ResultTextControler>("ResultTextControler");
}

}  // namespace game
