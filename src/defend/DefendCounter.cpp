// The defend countdown.
#include "defend/DefendCounter.h"

namespace game {

void DefendCounter::Describe(platform::ClassInfo<DefendCounter>& c) {
  c.Field("progress", &DefendCounter::progress);
  c.Field("speed", &DefendCounter::speed);
  c.Field("newSpeeds", &DefendCounter::newSpeeds);
}

void DefendCounter::OnEnable() {}
void DefendCounter::OnFrame() {}
void DefendCounter::OnDisable() {}

}  // namespace game
