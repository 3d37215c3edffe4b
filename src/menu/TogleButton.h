// A sound switch drawn with two sprites on its own image: a tap flips the sound manager's sound.
// The image follows the sound manager's state every frame, so it stays right when another control
// (the settings panel's switch) changed it.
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
  void OnFrame() override;

 private:
  void FollowSoundManager();
};

}  // namespace game
