// Shows the stored coin total in the menu, read again every frame.
#pragma once

#include "platform/core/Script.h"

namespace platform { class Text; }

namespace game {

class UI_Coin_Menu : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<UI_Coin_Menu>& c);
  static platform::Ref<UI_Coin_Menu> instance;
  platform::Ref<platform::Text> txt_numCoin;

  void UpdateCoin();
  void OnCreate() override;
  void OnFrame() override { UpdateCoin(); }
};

}  // namespace game
