// The two-sprite sound switch.
#include "menu/TogleButton.h"

#include "audio/SoundManager.h"
#include "platform/ui/Image.h"

namespace game {

// Draws one of two sprites from isOn, the button's own copy of the sound state. The copy is read
// from the sound manager once, on the first frame; after that each tap flips the copy and the
// manager side by side.
void TogleButton::Describe(platform::ClassInfo<TogleButton>& c) {
  c.Field("sprite_on", &TogleButton::sprite_on);
  c.Field("sprite_off", &TogleButton::sprite_off);
  c.Field("isOn", &TogleButton::isOn);
  c.Operation("SetSprite", &TogleButton::SetSprite);
  c.Operation("Click", &TogleButton::Click);
}

void TogleButton::OnFirstFrame() {
  SoundManager* sound = SoundManager::Instance.Get();
  // Without a sound manager the button starts as off.
  isOn = sound && sound->isSoundEnable;
  SetSprite();
}

void TogleButton::SetSprite() {
  if (auto* image = GetComponent<platform::Image>()) image->SetSprite(isOn ? sprite_on.name : sprite_off.name);
}

void TogleButton::Click() {
  isOn = !isOn;
  SetSprite();
  SoundManager* sound = SoundManager::Instance.Get();
  if (!sound) return;
  sound->TogleSound();
  sound->MakeClickSound();  // after the switch: heard only when it turned sound on
}

}  // namespace game
