// The daily reward: the new-day test on the local calendar, the claim and the calendar panel.
#include "data/DailyRewardSystem.h"

#include <string>

#include "audio/SoundManager.h"
#include "data/DataScript.h"
#include "data/UiRefs.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"

namespace game {

using platform::Prefs;

// Drives the daily claim from five stored integers: the "dailyReward" flag for a reward waiting to
// be taken, the cycle day, and the day, month and year of the last claim. OnCreate seeds missing
// values, raises the flag if the stored date lies before today, and opens the button of the
// current cycle day. ButtonRewardClick pays through DataScript, then GetDailyReward moves the
// cycle on, lowers the flag and stamps today's date, which keeps CheckDailyReward false until the
// calendar advances. OnFrame repeats the opening step when the date changes while the menu is
// running.
platform::Ref<DailyRewardSystem> DailyRewardSystem::instance;

void DailyRewardSystem::Describe(platform::ClassInfo<DailyRewardSystem>& c) {
  c.Field("currentDayReward", &DailyRewardSystem::currentDayReward);
  c.Field("dailyRewardPanel", &DailyRewardSystem::dailyRewardPanel);
  c.Field("receivePanel", &DailyRewardSystem::receivePanel);
  c.Field("dailyRewardButton", &DailyRewardSystem::dailyRewardButton);
  c.Field("dayButtons", &DailyRewardSystem::dayButtons);
  c.Field("rewardValueTxt", &DailyRewardSystem::rewardValueTxt);
  c.Field("infoText", &DailyRewardSystem::infoText);
  c.Field("buttonLabel", &DailyRewardSystem::buttonLabel);
  c.Operation("ButtonRewardClick", &DailyRewardSystem::ButtonRewardClick);
  c.Operation("HideReceivePanel", &DailyRewardSystem::HideReceivePanel);
  c.Operation("Rate", &DailyRewardSystem::Rate);
  c.Operation("SetDailyReward", &DailyRewardSystem::SetDailyReward);
  c.Operation("GetDailyReward", &DailyRewardSystem::GetDailyReward);
  c.Operation("UpdateTime", &DailyRewardSystem::UpdateTime);
}

void DailyRewardSystem::OnCreate() {
  instance = this;
  // Only missing keys are seeded, so existing progress stays. The 1990 date lies before today, so
  // on a first launch CheckDailyReward succeeds and day 1 is due at once.
  const std::pair<const char*, int32_t> firstValues[] = {
      {"dailyReward", 1}, {"day", 1}, {"month", 1}, {"year", 1990}, {"currentDayReward", 1}};
  for (const auto& [key, value] : firstValues)
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
  currentDayReward = Prefs::GetInt("currentDayReward");
  if (CheckDailyReward()) {
    SetDailyReward();
    SetRewardButtonDue(true);
  } else {
    SetRewardButtonDue(false);
  }
  // All buttons close first, so the one opened below is the only one that can be pressed. Cycle
  // days count from 1 and the list from 0, hence the minus one.
  for (auto& button : dayButtons) SetInteractable(button, false);
  // A stored cycle day outside 1..7 (a hand-edited file) leaves every day button closed.
  if (currentDayReward >= 1 && currentDayReward <= static_cast<int32_t>(dayButtons.size()))
    SetInteractable(dayButtons[static_cast<size_t>(currentDayReward - 1)], true);
  for (size_t i = 0; i < rewardValueTxt.size(); ++i)
    SetText(rewardValueTxt[i], std::to_string(GetDailyRewardCoin(static_cast<int32_t>(i) + 1)));
  ShowButtonLabel();
}

void DailyRewardSystem::OnFrame() {
  platform::DateTime now = platform::Clock::LocalNow();
  // Frames within the same second stop here, so the label text and the date comparison are worked
  // out at most once a second.
  if (now.unixSeconds == shownSecond_) return;
  shownSecond_ = now.unixSeconds;
  // Midnight passed with the menu open: the next day's reward opens without a reload. The
  // new-day test (which logs the date) runs once a day, not once a second.
  int32_t day = now.DayStamp();
  // Zero means no frame has recorded a day yet. The first frame therefore only stores the date, as
  // OnCreate has already run the test for it.
  bool newDay = checkedDay_ != 0 && day != checkedDay_;
  checkedDay_ = day;
  // A reward still waiting needs no reopening, and testing the flag first also skips the date
  // check and its log line.
  if (newDay && !CanGetReward() && CheckDailyReward()) {
    SetDailyReward();
    SetRewardButtonDue(true);
    // The last claim already moved currentDayReward on, so the button of the day just claimed may
    // still be open and has to close before the next one opens.
    for (auto& button : dayButtons) SetInteractable(button, false);
    if (currentDayReward >= 1 && currentDayReward <= static_cast<int32_t>(dayButtons.size()))
      SetInteractable(dayButtons[static_cast<size_t>(currentDayReward - 1)], true);
  }
  ShowButtonLabel();
}

void DailyRewardSystem::ShowButtonLabel() {
  std::string word = CanGetReward() ? "DAILY" : TimeToNextDay(platform::Clock::LocalNow());
  // The text is set only when it differs, so the per-second calls leave an unchanged label alone.
  if (platform::Text* label = buttonLabel.Get(); label && label->text != word) label->SetText(word);
}

std::string DailyRewardSystem::TimeToNextDay(const platform::DateTime& now) {
  // Seconds left in a 24-hour day, rounded up to whole minutes below. At 18:47:30 that is 86400 -
  // 67650 = 18750, giving 313 minutes and "IN 5H 13M"; at 23:59:59 one second is left and reads
  // "IN 1 MIN".
  int32_t left = 86400 - (now.hour * 3600 + now.minute * 60 + now.second);
  int32_t minutes = (left + 59) / 60;  // never "IN 0 MIN" while the day still runs
  if (minutes >= 60) return "IN " + std::to_string(minutes / 60) + "H " + std::to_string(minutes % 60) + "M";
  return "IN " + std::to_string(minutes) + " MIN";
}

void DailyRewardSystem::SetRewardButtonDue(bool due) {
  platform::Button* button = dailyRewardButton.Get();
  if (!button) return;
  button->SetInteractable(due);
  if (auto* anim = button->Object().GetComponent<platform::AnimationPlayer>()) anim->SetEnabled(due);
}

// Compares year, then month, then day, and a smaller part decides only when the larger ones are
// equal. A stored month 3, day 31 is thus before month 4, day 1 of the same year. The same date,
// or a stored date later than today, gives false.
bool DailyRewardSystem::CheckDailyReward() {
  platform::DateTime today = platform::Clock::LocalNow();
  platform::Log::Info(std::to_string(today.year) + "-" + std::to_string(today.month) + "-" + std::to_string(today.day));
  int32_t year = GetYear(), month = GetMonth(), day = GetDay();
  if (year < today.year) return true;
  if (year == today.year && month < today.month) return true;
  return year == today.year && month == today.month && day < today.day;
}

bool DailyRewardSystem::CanGetReward() { return Prefs::GetInt("dailyReward") != 0; }

void DailyRewardSystem::SetDailyReward() {
  Prefs::SetInt("dailyReward", 1);
  Prefs::Save();
}

void DailyRewardSystem::ButtonRewardClick(int32_t) {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeCongratulationSound();
  // Read before GetDailyReward advances the day, so the payment and the message both use the day
  // being claimed: on day 7 this is 300, although currentDayReward is 1 afterwards.
  int32_t coins = GetDailyRewardCoin(currentDayReward);
  // The coins and the claimed day reach the disk together: a kill in between would pay twice.
  platform::PrefsScope oneSave;
  if (DataScript* data = DataScript::Instance.Get()) data->AddCoin(coins);
  else platform::Log::Warning("DailyRewardSystem: no data store; the reward is not paid");
  GetDailyReward();
  SetActive(dailyRewardPanel, false);
  SetText(infoText, "You've got " + std::to_string(coins) + " coins");
  SetActive(receivePanel, true);
  SetInteractable(dailyRewardButton, false);
  // The flag is now down, so the label changes to the countdown at once instead of at the next
  // second.
  ShowButtonLabel();
}

void DailyRewardSystem::GetDailyReward() {
  // A stored day outside the cycle counts as day 0, so the next claim pays day 1.
  int32_t day = currentDayReward >= 1 ? currentDayReward : 0;
  platform::PrefsScope oneSave;
  // The remainder wraps the cycle: 6 gives 7, 7 gives 1, and 0 gives 1.
  currentDayReward = day % maxDayReward + 1;
  Prefs::SetInt("currentDayReward", currentDayReward);
  Prefs::SetInt("dailyReward", 0);
  Prefs::Save();
  // Stamping today's date belongs to the claim: without it the next OnCreate would find the old
  // date and offer another reward the same day.
  UpdateTime();
}

void DailyRewardSystem::HideReceivePanel() { SetActive(receivePanel, false); }

void DailyRewardSystem::Rate() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  platform::Application::OpenURL(platform::Settings::Current().GetString("ratePageUrl"));
}

int32_t DailyRewardSystem::GetDailyRewardCoin(int32_t day) {
  static const int32_t coins[] = {30, 50, 100, 120, 150, 200, 300};
  // Days count from 1, so day 1 reads the first entry, 30. Anything outside 1 to 7 pays 0; a
  // longer cycle needs this bound, the table and maxDayReward changed together.
  return day >= 1 && day <= 7 ? coins[day - 1] : 0;
}

void DailyRewardSystem::UpdateTime() {
  platform::DateTime today = platform::Clock::LocalNow();
  SetTime(today.day, today.month, today.year);
}

void DailyRewardSystem::SetTime(int32_t day, int32_t month, int32_t year) {
  // Each setter below saves by itself; the scope joins them so that a half-updated date is not
  // written.
  platform::PrefsScope oneSave;
  SetDay(day);
  SetMonth(month);
  SetYear(year);
}

int32_t DailyRewardSystem::GetDay() { return Prefs::GetInt("day"); }
int32_t DailyRewardSystem::GetMonth() { return Prefs::GetInt("month"); }
int32_t DailyRewardSystem::GetYear() { return Prefs::GetInt("year"); }

void DailyRewardSystem::SetDay(int32_t day) {
  Prefs::SetInt("day", day);
  Prefs::Save();
}

void DailyRewardSystem::SetMonth(int32_t month) {
  Prefs::SetInt("month", month);
  Prefs::Save();
}

void DailyRewardSystem::SetYear(int32_t year) {
  Prefs::SetInt("year", year);
  Prefs::Save();
}

}  // namespace game
