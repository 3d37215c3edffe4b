// The attack explanation: starts the training bar on OK, and comes back after every miss.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform {
class Text;
}

namespace game {

class StatusbarTutorial;
class MovingPartTraining;

class HowToAttackPanel : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<HowToAttackPanel>& c);

  static constexpr int32_t STATE_START_ATTACK = 1;
  static constexpr int32_t STATE_ATTACK_TARGET = 2;
  static constexpr int32_t STATE_ATTACK_MISS = 3;

  // Already the starting state before the first frame: a tap in the frame the panel appears
  // (UI presses come before first frames) must not be lost.
  int32_t state = STATE_START_ATTACK;
  static platform::Ref<HowToAttackPanel> instance;
  platform::Ref<StatusbarTutorial> kibarTraining;
  platform::Ref<MovingPartTraining> movingPartTraining;
  platform::Ref<platform::Text> infoTxt;
  std::string txtMiss;
  platform::Ref<platform::SceneObject> dumbKibar;
  platform::Ref<platform::SceneObject> arrow;

  void OKBtnClick();
  void SetTextToAtkMiss();

  void OnFirstFrame() override;
};

}  // namespace game
