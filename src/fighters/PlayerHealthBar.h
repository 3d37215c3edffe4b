// The player's health as a fraction on a slider of the match screen.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform { class Slider; }

namespace game {

class PlayerHealthBar : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<PlayerHealthBar>& c);
  static platform::Ref<PlayerHealthBar> instance;

  platform::Ref<platform::Slider> slider;

  void SetValue(float value);

  void OnCreate() override;
};

}  // namespace game
