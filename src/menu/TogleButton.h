// A sound switch drawn with two sprites on its own image: a tap flips the sound manager's sound.
#pragma once

#include "platform/core/Script.h"
#include "platform/render/SpriteName.h"

namespace game {

class TogleButton : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<TogleButton>& c);

  platform::SpriteName sprite_on;
  platform::SpriteName sprite_off;
  bool isOn = false;

  void SetSprite();
  void Click();

  void OnFirstFrame() override;
};

}  // namespace game
