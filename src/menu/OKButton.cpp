// The popup's close button.
#include "menu/OKButton.h"

#include "audio/SoundManager.h"

namespace game {

// Plays the click sound, then deactivates the button's direct parent, so the button must sit
// immediately under the popup's root object.
void OKButton::Describe(platform::ClassInfo<OKButton>& c) { c.Operation("Click", &OKButton::Click); }

void OKButton::Click() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  if (platform::SceneObject* popup = GetObject().Parent()) popup->SetActive(false);
}

}  // namespace game
