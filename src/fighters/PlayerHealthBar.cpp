// The player's health bar: publishes itself and writes its slider.
#include "fighters/PlayerHealthBar.h"

#include "platform/core/Log.h"
#include "platform/ui/Slider.h"

namespace game {

platform::Ref<PlayerHealthBar> PlayerHealthBar::instance;

void PlayerHealthBar::Describe(platform::ClassInfo<PlayerHealthBar>& c) {
  c.Operation("SetValue", &PlayerHealthBar::SetValue);
}

// The slider shows values outside 0..1 as its nearest end.
void PlayerHealthBar::SetValue(float value) {
  if (platform::Slider* s = slider.Get()) s->SetValue(value);
}

void PlayerHealthBar::OnCreate() {
  instance = this;
  slider = GetComponent<platform::Slider>();
  if (!slider) platform::Log::Warning("PlayerHealthBar on " + GetObject().Path() + " has no Slider to show health on");
}

}  // namespace game
