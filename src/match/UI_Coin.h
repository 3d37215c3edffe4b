// Shows the coins collected in the current match, refreshed only when asked (after a doubling).
#pragma once

#include "platform/core/Script.h"

namespace platform { class Text; }

namespace game {

class UI_Coin : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<UI_Coin>& c);
  static platform::Ref<UI_Coin> instance;
  platform::Ref<platform::Text> txt_numCoin;

  void UpdateCoin();
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
