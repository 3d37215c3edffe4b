// The enemy's health bar: publishes itself and writes its slider.
#include "fighters/EnemyHealthBar.h"

namespace game {

platform::Ref<EnemyHealthBar> EnemyHealthBar::instance;

void EnemyHealthBar::Describe(platform::ClassInfo<EnemyHealthBar>& c) {
  c.Operation("SetValue", &EnemyHealthBar::SetValue);
}

void EnemyHealthBar::SetValue(float) {}
void EnemyHealthBar::OnCreate() {}

}  // namespace game
