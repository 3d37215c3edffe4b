// The seven-day reward calendar of the menu: once per local calendar day the next day of the
// cycle may be claimed; the cycle walks 1 to 7 and wraps, whatever days were missed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace platform {
struct DateTime;
class Button;
class Text;
}  // namespace platform

namespace game {

class DailyRewardSystem : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DailyRewardSystem>& c);
  static platform::Ref<DailyRewardSystem> instance;

 private:
  int32_t maxDayReward = 7;

 public:
  int32_t currentDayReward = 1;
  platform::Ref<platform::SceneObject> dailyRewardPanel;
  platform::Ref<platform::SceneObject> receivePanel;
  platform::Ref<platform::Button> dailyRewardButton;
  std::vector<platform::Ref<platform::Button>> dayButtons;
  std::vector<platform::Ref<platform::Text>> rewardValueTxt;
  platform::Ref<platform::Text> infoText;
  // The menu button's word: DAILY while a reward is due, else the time until the next opens.
  platform::Ref<platform::Text> buttonLabel;

  void ButtonRewardClick(int32_t numDay);
  void HideReceivePanel();
  void Rate();
  bool CheckDailyReward();
  bool CanGetReward();
  void SetDailyReward();
  void GetDailyReward();
  static int32_t GetDailyRewardCoin(int32_t day);
  void UpdateTime();
  void SetTime(int32_t day, int32_t month, int32_t year);
  int32_t GetDay();
  int32_t GetMonth();
  int32_t GetYear();
  void SetDay(int32_t day);
  void SetMonth(int32_t month);
  void SetYear(int32_t year);

  void OnCreate() override;
  // Keeps the button's countdown running, and opens the next day's reward at local midnight.
  void OnFrame() override;

  // "IN 5H 12M", "IN 12 MIN": the time left until the next local midnight.
  static std::string TimeToNextDay(const platform::DateTime& now);

  // The menu button runs its animation only while a reward is due.
  void SetRewardButtonDue(bool due);

 private:
  void ShowButtonLabel();
  int64_t shownSecond_ = -1;
  int32_t checkedDay_ = 0;  // yyyymmdd of the last new-day test
};

}  // namespace game
