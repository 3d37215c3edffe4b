// Time as seen by scripts, read from the current world.
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace platform {

// Forwards script time queries to the current world's TimeState, so switching worlds switches the
// clock.
static TimeState& State() { return World::Current().GetTime(); }

float Time::Delta() { return State().delta; }
float Time::RealDelta() { return State().realDelta; }
double Time::Now() { return State().now; }
double Time::RealNow() { return State().realNow; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = scale > 0 ? scale : 0; }
uint64_t Time::Frame() { return State().frame; }
float Time::FixedStep() { return State().fixedStep; }

float Time::ScaledIntoFrame(float realOffset) {
  const TimeState& t = State();
  // Written as negations so that NaN also returns 0 and a zero realDelta never reaches the
  // division.
  if (!(realOffset > 0) || !(t.realDelta > 0)) return 0;
  if (realOffset >= t.realDelta) return t.delta;
  // With delta 0.01 and realDelta 0.02, an offset of 0.005 gives 0.0025.
  return t.delta * (realOffset / t.realDelta);
}

}  // namespace platform
