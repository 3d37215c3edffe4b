// The enemy's barrier.
#include "skills/AndroidBarier.h"

namespace game {

void AndroidBarier::Describe(platform::ClassInfo<AndroidBarier>& c) { c.Base<MyGameObject>(); }

void AndroidBarier::OnDisable() {}

}  // namespace game
