// Fighter base: finds the fighter's animation player and rigid body.
#include "fighters/AbstractCharacterControler.h"

namespace game {

void AbstractCharacterControler::Describe(platform::ClassInfo<AbstractCharacterControler>& c) {
  c.Base<MyGameObject>();
  c.Field("health", &AbstractCharacterControler::health);
  c.Operation("GetDamage", &AbstractCharacterControler::GetDamage);
  c.Operation("Die", &AbstractCharacterControler::Die);
}

void AbstractCharacterControler::OnCreate() {}
void AbstractCharacterControler::GetDamage(float) {}
void AbstractCharacterControler::Die() {}

}  // namespace game
