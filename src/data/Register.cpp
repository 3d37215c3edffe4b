// Registers the player-data classes.
#include "data/DailyRewardSystem.h"
#include "data/DataScript.h"
#include "data/UI_Coin_Menu.h"
#include "data/UICoin.h"
#include "platform/core/Registry.h"

namespace game {
// Ties each player-data script class to the name the registry knows it by; the names must stay
// distinct and match their users.
void RegisterData(platform::Registry& r) {
  r.Register<DataScript>("DataScript");
  r.Register<UICoin>("UICoin");
  r.Register<UI_Coin_Menu>("UI_Coin_Menu");
  r.Register<DailyRewardSystem>("DailyRewardSystem");
}
}  // namespace game
