// The blink helper.
#include "skills/DolmarTeleportHelper.h"

#include "skills/FighterJump.h"

namespace game {

// Shifts a fighter by a fixed offset and back. Both operations pass the same deltaX and deltaY to
// FighterJump::By, with sign 1 or -1, so the way back is relative and no start position is stored.
void DolmarTeleportHelper::Describe(platform::ClassInfo<DolmarTeleportHelper>& c) {
  c.Field("deltaX", &DolmarTeleportHelper::deltaX);
  c.Field("deltaY", &DolmarTeleportHelper::deltaY);
  c.Operation("DolmarJumpToPosition", &DolmarTeleportHelper::DolmarJumpToPosition);
  c.Operation("DolmarJumpToStartPosition", &DolmarTeleportHelper::DolmarJumpToStartPosition);
}

void DolmarTeleportHelper::DolmarJumpToPosition() { FighterJump::By(*this, deltaX, deltaY, 1); }
void DolmarTeleportHelper::DolmarJumpToStartPosition() { FighterJump::By(*this, deltaX, deltaY, -1); }

}  // namespace game
