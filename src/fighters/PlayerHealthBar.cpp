// The player's health bar: publishes itself and writes its slider.
#include "fighters/PlayerHealthBar.h"

namespace game {

platform::Ref<PlayerHealthBar> PlayerHealthBar::instance;

void PlayerHealthBar::Describe(platform::ClassInfo<PlayerHealthBar>& c) {
  c.Operation("SetValue", &PlayerHealthBar::SetValue);
}

void PlayerHealthBar::SetValue(float) {}
void PlayerHealthBar::OnCreate() {}

}  // namespace game
