// Loop then end of a combo.
#include "skills/MiniSkillCombo.h"

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

// Plays a loop state and, skillTime seconds later, the end state. ChangeToLoop starts both the
// loop and the waiting routine FinishThread, and both steps reach the animation through Play,
// which logs a warning instead when animator is empty.
void MiniSkillCombo::Describe(platform::ClassInfo<MiniSkillCombo>& c) {
  c.Field("loopState", &MiniSkillCombo::loopState);
  c.Field("endState", &MiniSkillCombo::endState);
  c.Field("skillTime", &MiniSkillCombo::skillTime);
  c.Field("animator", &MiniSkillCombo::animator);
  c.Operation("ChangeToLoop", &MiniSkillCombo::ChangeToLoop);
  c.Routine("FinishThread", &MiniSkillCombo::FinishThread);
}

// Overwrites whatever was loaded into the animator field, so the player used is the one on this
// object.
void MiniSkillCombo::OnFirstFrame() { animator = GetComponent<platform::AnimationPlayer>(); }

void MiniSkillCombo::ChangeToLoop() {
  Play(loopState);
  // The routine is started by the name given in Describe, so the two strings must stay equal.
  StartRoutine("FinishThread");
}

platform::Routine MiniSkillCombo::FinishThread() {
  co_await platform::WaitSeconds(skillTime);
  Play(endState);
}

void MiniSkillCombo::Play(const std::string& state) {
  if (platform::AnimationPlayer* player = animator.Get()) {
    player->Play(state);
    return;
  }
  platform::Log::Warning("MiniSkillCombo on " + GetObject().Path() + " has no AnimationPlayer to play \"" + state + "\"");
}

}  // namespace game
