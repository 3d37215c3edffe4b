// The calendar's claimed and today marks, from the stored cycle.
#include "menu/DailyCalendarView.h"

#include "data/DailyRewardSystem.h"
#include "data/UiRefs.h"
#include "platform/prefs/Prefs.h"

namespace game {

void DailyCalendarView::Describe(platform::ClassInfo<DailyCalendarView>& c) {
  c.Field("claimedMarks", &DailyCalendarView::claimedMarks);
  c.Field("todayMarks", &DailyCalendarView::todayMarks);
}

void DailyCalendarView::Refresh() {
  int32_t next = platform::Prefs::GetInt("currentDayReward");
  if (next < 1 || next > 7) next = 1;
  bool due = platform::Prefs::GetInt("dailyReward") != 0;
  // Day 1 due again after a wrap is a fresh round of seven: nothing claimed in it yet; day 1
  // next but not due means day 7 was claimed today, closing the round.
  int32_t today = due ? next : (next == 1 ? 7 : next - 1);
  int32_t claimed = !due && next == 1 ? 7 : next - 1;
  for (size_t i = 0; i < claimedMarks.size(); ++i) SetActive(claimedMarks[i], static_cast<int32_t>(i) < claimed);
  for (size_t i = 0; i < todayMarks.size(); ++i) SetActive(todayMarks[i], static_cast<int32_t>(i) + 1 == today);
}

}  // namespace game
