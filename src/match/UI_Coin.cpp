// The match's coin count on request.
#include "match/UI_Coin.h"

#include <string>

#include "match/GameController.h"
#include "platform/ui/Text.h"

namespace game {

// Copies the match's coin count into a text when UpdateCoin is called, as
// GameController::RefreshMatchCoin does through the instance set in OnCreate. The text starts at 0
// and keeps its value while there is no controller.
platform::Ref<UI_Coin> UI_Coin::instance;

void UI_Coin::Describe(platform::ClassInfo<UI_Coin>& c) {
  c.Field("txt_numCoin", &UI_Coin::txt_numCoin);
  c.Operation("UpdateCoin", &UI_Coin::UpdateCoin);
}

void UI_Coin::OnCreate() { instance = this; }

void UI_Coin::OnFirstFrame() {
  if (platform::Text* t = txt_numCoin.Get()) t->SetText("0");
}

void UI_Coin::UpdateCoin() {
  GameController* gc = GameController::Instance.Get();
  platform::Text* t = txt_numCoin.Get();
  if (gc && t) t->SetText(std::to_string(gc->coin));
}

}  // namespace game
