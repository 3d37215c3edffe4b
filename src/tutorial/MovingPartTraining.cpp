// The tutorial's marker.
#include "tutorial/MovingPartTraining.h"

namespace game {

// Reuses MovingPart unchanged and publishes the component as the shared instance on its first
// frame.
platform::Ref<MovingPartTraining> MovingPartTraining::instance;

void MovingPartTraining::Describe(platform::ClassInfo<MovingPartTraining>& c) { c.Base<MovingPart>(); }

void MovingPartTraining::OnFirstFrame() { instance = this; }

}  // namespace game
