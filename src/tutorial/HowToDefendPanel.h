// The defend explanation: starts the training row on OK; also carries the next panel's button
// and the closing panel's two buttons.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform {
class Text;
}

namespace game {

class MoveListControllerTotorial;

class HowToDefendPanel : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<HowToDefendPanel>& c);

  static constexpr int32_t STATE_START_DEFEND = 1;
  static constexpr int32_t STATE_DEFEND_OK = 2;
  static constexpr int32_t STATE_DEFEND_FAIL = 3;

  // Already the starting state before the first frame: a tap in the frame the panel appears
  // (UI presses come before first frames) must not be lost.
  int32_t state = STATE_START_DEFEND;
  static platform::Ref<HowToDefendPanel> instance;
  platform::Ref<platform::Text> infoTxt;
  platform::Ref<platform::SceneObject> dumbDefendArrowBar;
  platform::Ref<MoveListControllerTotorial> moveListController;

  void OKBtnClick();
  void Next();
  void FinishTutorial();
  void PlayAgain();

  void OnFirstFrame() override;
};

}  // namespace game
