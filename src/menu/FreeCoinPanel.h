// The free-coin panel of the menu: coins once for opening the social page, once for opening
// the store page, the house's gift once a calendar day, and a rewarded video paced by the ad
// manager.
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
  platform::Ref<platform::Button> giftBtn;
  platform::Ref<platform::Text> giftCoinTxt;
  int32_t giftReward = 0;

  void RewardBtnClick();
  void LikeBtnClick();
  void RateBtnClick();
  void TakeGift();
  void Close();
  // The house's gift has not been taken today.
  static bool GiftOpenToday();

  void OnFirstFrame() override;
  void OnEnable() override;

 private:
  void ShowGift();
};

}  // namespace game
