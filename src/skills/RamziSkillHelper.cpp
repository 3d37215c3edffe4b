// The leap helper.
#include "skills/RamziSkillHelper.h"

#include "skills/FighterJump.h"

namespace game {

// Both jumps hand the same offset to FighterJump::By, with 1 for the way out and -1 for the way
// back, so deltaX and deltaY must not change between them.
void RamziSkillHelper::Describe(platform::ClassInfo<RamziSkillHelper>& c) {
  c.Field("deltaX", &RamziSkillHelper::deltaX);
  c.Field("deltaY", &RamziSkillHelper::deltaY);
  c.Operation("JumpToPosition", &RamziSkillHelper::JumpToPosition);
  c.Operation("JumpToStartPosition", &RamziSkillHelper::JumpToStartPosition);
}

void RamziSkillHelper::JumpToPosition() { FighterJump::By(*this, deltaX, deltaY, 1); }
void RamziSkillHelper::JumpToStartPosition() { FighterJump::By(*this, deltaX, deltaY, -1); }

}  // namespace game
