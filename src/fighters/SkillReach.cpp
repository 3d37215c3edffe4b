// Whether a skill reached the other side's fighter.
#include "fighters/SkillReach.h"

#include "fighters/AbstractCharacterControler.h"
#include "fighters/MoveQueries.h"
#include "platform/core/SceneObject.h"

namespace game {

// Tells a miss by the target's hitsMet counter: Arm records it, and MissedTarget later checks that
// it has not moved.
void SkillReach::Arm(AbstractCharacterControler* target) {
  target_ = target;
  mark_ = target ? target->hitsMet : 0;
}

// Defending or teleporting also raises hitsMet, so armed at 4, a count of 5 gives nullptr even
// without damage.
AbstractCharacterControler* SkillReach::MissedTarget() const {
  AbstractCharacterControler* target = target_.Get();
  return target && target->hitsMet == mark_ ? target : nullptr;
}

bool SkillReach::InFlight(platform::SceneObject& fighter) {
  return MoveQueries::ShotsInFlight(fighter);
}

// An overrun of 2.9 may still hold the stun; at 3 it ends even with the strike armed.
bool SkillReach::MoreComing(AbstractCharacterControler* striker, float overrun) {
  return striker && overrun < MAX_FLIGHT && (striker->StrikeUnderWay() || InFlight(striker->GetObject()));
}

}  // namespace game
