// Registers the move list, arrow and countdown classes.
#include "defend/ArrowScript.h"
#include "defend/DefendCounter.h"
#include "defend/MoveListController.h"
#include "platform/core/Registry.h"

namespace game {

void RegisterDefend(platform::Registry& r) {
  r.Register<ArrowScript>("ArrowScript");
  r.Register<MoveListController>("MoveListController");
  r.Register<DefendCounter>("DefendCounter");
}

}  // namespace game
