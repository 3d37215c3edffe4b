// The enemy's health bar: publishes itself and writes its slider.
#include "fighters/EnemyHealthBar.h"

#include "platform/core/Log.h"
#include "platform/ui/Slider.h"

namespace game {

platform::Ref<EnemyHealthBar> EnemyHealthBar::instance;

void EnemyHealthBar::Describe(platform::ClassInfo<EnemyHealthBar>& c) {
  c.Operation("SetValue", &EnemyHealthBar::SetValue);
}

// The slider shows values outside 0..1 as its nearest end.
void EnemyHealthBar::SetValue(float value) {
  if (platform::Slider* s = slider.Get()) s->SetValue(value);
}

void EnemyHealthBar::OnCreate() {
  instance = this;
  slider = GetComponent<platform::Slider>();
  if (!slider) platform::Log::Warning("EnemyHealthBar on " + GetObject().Path() + " has no Slider to show health on");
}

}  // namespace game
