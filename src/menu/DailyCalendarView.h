// Marks on the daily reward calendar: a check on each cycle day already claimed in this round
// of seven, and a highlight on today's day (the one due, or the one claimed today).
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace game {

class DailyCalendarView : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DailyCalendarView>& c);

  std::vector<platform::Ref<platform::SceneObject>> claimedMarks;  // one per cycle day
  std::vector<platform::Ref<platform::SceneObject>> todayMarks;    // one per cycle day

  void Refresh();
  void OnEnable() override { Refresh(); }
  void OnFrame() override { Refresh(); }
};

}  // namespace game
