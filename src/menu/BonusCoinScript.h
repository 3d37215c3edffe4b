// The bonus offer of the menu: asks for a rating once the game has been started often enough,
// and offers a rewarded video for a random number of coins.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace platform { class Text; }

namespace game {

class BonusCoinScript : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<BonusCoinScript>& c);

  static constexpr int32_t RATE_CHOSEN = 77;
  static constexpr int32_t RATE_DECLINED = 78;

  platform::Ref<platform::SceneObject> demandPanel;
  int32_t maxNumToRate = 3;
  platform::Ref<platform::SceneObject> normalRateButton;
  platform::Ref<platform::SceneObject> rewardVideoBtn;
  platform::Ref<platform::SceneObject> rewardVideoPanel;
  platform::Ref<platform::Text> rewardVideoTxt;

  void RewardVideoBtnClick();
  void ClickYesToWatchVideo();
  void ClickNoToWatchVideo();
  void RateButtonClick();
  void NoRate();
  void ResetData();

  void OnFirstFrame() override;

 private:
  void ShowRateControls();
  platform::Routine AnswerWhenProbed(std::function<void(bool)> answer);
};

}  // namespace game
