// The timing bar's marker.
#include "attack/MovingPart.h"

namespace game {

void MovingPart::Describe(platform::ClassInfo<MovingPart>& c) {
  c.Field("moveSpeed", &MovingPart::moveSpeed);
  c.Field("correct", &MovingPart::correct);
  c.Field("lastSpeed", &MovingPart::lastSpeed);
  c.Field("leftX", &MovingPart::leftX);
  c.Field("rightX", &MovingPart::rightX);
  c.Field("changeDirectionDelay", &MovingPart::changeDirectionDelay);

  c.Operation("SetSpeed", &MovingPart::SetSpeed);
  c.Operation("Stop", &MovingPart::Stop);
  c.Operation("ChangeDirection", &MovingPart::ChangeDirection);
  c.Routine("ChangeDirectionThread", &MovingPart::ChangeDirectionThread);
}

void MovingPart::SetSpeed(float) {}
void MovingPart::Stop() {}
void MovingPart::ChangeDirection() {}
platform::Routine MovingPart::ChangeDirectionThread() { co_return; }
void MovingPart::OnFrame() {}
void MovingPart::OnTriggerEnter(platform::Collider2D&) {}
void MovingPart::OnTriggerLeave(platform::Collider2D&) {}

}  // namespace game
