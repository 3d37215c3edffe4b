// The stored total, polled.
#include "data/UI_Coin_Menu.h"

#include <string>

#include "data/DataScript.h"
#include "platform/ui/Text.h"

namespace game {

// Copies the stored total into a label. The header's OnFrame calls UpdateCoin, so no subscription
// is needed, and a store that appears late is picked up on the next frame.
platform::Ref<UI_Coin_Menu> UI_Coin_Menu::instance;

void UI_Coin_Menu::Describe(platform::ClassInfo<UI_Coin_Menu>& c) {
  c.Field("txt_numCoin", &UI_Coin_Menu::txt_numCoin);
  c.Operation("UpdateCoin", &UI_Coin_Menu::UpdateCoin);
}

void UI_Coin_Menu::OnCreate() { instance = this; }

void UI_Coin_Menu::UpdateCoin() {
  DataScript* data = DataScript::Instance.Get();
  platform::Text* t = txt_numCoin.Get();
  if (data && t) t->SetText(std::to_string(data->GetCoin()));
}

}  // namespace game
