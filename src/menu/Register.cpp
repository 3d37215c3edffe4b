// Registers the roster, menu and coin-offer classes.
#include "menu/BannerHold.h"
#include "menu/BonusCoinScript.h"
#include "menu/CalibrationPanel.h"
#include "menu/CharButton.h"
#include "menu/CharSelectionControler.h"
#include "menu/CharSelectionControlerOld.h"
#include "menu/DailyCalendarView.h"
#include "menu/FreeCoinPanel.h"
#include "menu/LeaderBoardButton.h"
#include "menu/MenuControler.h"
#include "menu/NoAdsButton.h"
#include "menu/OKButton.h"
#include "menu/RankingBoard.h"
#include "menu/SelectedCharIcon.h"
#include "menu/TogleButton.h"
#include "platform/core/Registry.h"

namespace game {
// Hands the registry the script classes of the menu, each under a string equal to its C++ class
// name. The strings are separate literals, so renaming a class in code does not change the name it
// is registered under, and whatever looks it up by that name depends on the string. A class added
// to this list also needs its header included above.
void RegisterMenu(platform::Registry& r) {
  r.Register<CharSelectionControler>("CharSelectionControler");
  r.Register<CharButton>("CharButton");
  r.Register<SelectedCharIcon>("SelectedCharIcon");
  r.Register<CharSelectionControlerOld>("CharSelectionControlerOld");
  r.Register<MenuControler>("MenuControler");
  r.Register<TogleButton>("TogleButton");
  r.Register<OKButton>("OKButton");
  r.Register<LeaderBoardButton>("LeaderBoardButton");
  r.Register<DailyCalendarView>("DailyCalendarView");
  r.Register<BonusCoinScript>("BonusCoinScript");
  r.Register<FreeCoinPanel>("FreeCoinPanel");
  r.Register<NoAdsButton>("NoAdsButton");
  r.Register<RankingBoard>("RankingBoard");
  r.Register<BannerHold>("BannerHold");
  r.Register<CalibrationPanel>("CalibrationPanel");
}
}  // namespace game
