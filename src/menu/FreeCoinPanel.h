// The free-coin panel of the menu: coins once for opening the social page, once for opening
// the store page, and a rewarded video paced by the ad manager.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game {

class FreeCoinPanel : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<FreeCoinPanel>& c);

  platform::Ref<platform::Button> watchBtn;
  platform::Ref<platform::Text> rateCoinTxt;
  platform::Ref<platform::Text> likeCoinTxt;
  int32_t likeReward = 0;
  int32_t rateReward = 0;

  void RewardBtnClick();
  void LikeBtnClick();
  void RateBtnClick();
  void Close();

  void OnFirstFrame() override;
  void OnEnable() override;
};

}  // namespace game
