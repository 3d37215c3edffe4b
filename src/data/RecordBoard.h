// The local records board: the best runs (score, date, fighter, enemies defeated), kept in the
// progress store beside the coins and written by the same save. Nothing leaves the device.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

struct RunRecord {
  int32_t score = 0;
  int32_t date = 0;  // local calendar day, yyyymmdd
  int32_t fighter = 0;
  int32_t enemies = 0;
};

class RecordBoard {
 public:
  static constexpr int32_t ROWS = 5;

  // Best first; slots that are missing or damaged (a score below 1) are left out.
  static std::vector<RunRecord> Load();
  // Places the run among the best when it scores at least 1 and beats the last row (a tie
  // keeps the older run above). The store saves once, inside the caller's save scope if any.
  static void Add(const RunRecord& run);
  // Today's local date as yyyymmdd.
  static int32_t Today();
};

}  // namespace game
