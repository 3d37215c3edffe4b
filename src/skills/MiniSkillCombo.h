// A combo that its animation switches into a loop state and, after a set time, into its end state.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace platform {
class AnimationPlayer;
}

namespace game {

class MiniSkillCombo : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<MiniSkillCombo>& c);

  std::string loopState;
  std::string endState;
  float skillTime = 0;  // seconds of scaled time in the loop
  platform::Ref<platform::AnimationPlayer> animator;

  // Reached from an event of the combo's opening state.
  void ChangeToLoop();
  platform::Routine FinishThread();

  void OnFirstFrame() override;

 private:
  void Play(const std::string& state);
};

}  // namespace game
