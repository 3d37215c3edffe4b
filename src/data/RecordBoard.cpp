// The records board's slots in the progress store: record<N>Score, ...Date, ...Fighter, ...Enemies.
#include "data/RecordBoard.h"

#include <algorithm>
#include <string>

#include "platform/core/Clock.h"
#include "platform/prefs/Prefs.h"

namespace game {

using platform::Prefs;

namespace {
std::string RecordKey(int32_t slot, const char* field) { return "record" + std::to_string(slot) + field; }
}  // namespace

std::vector<RunRecord> RecordBoard::Load() {
  std::vector<RunRecord> rows;
  for (int32_t slot = 0; slot < ROWS; ++slot) {
    RunRecord r{Prefs::GetInt(RecordKey(slot, "Score")), Prefs::GetInt(RecordKey(slot, "Date")),
                Prefs::GetInt(RecordKey(slot, "Fighter")), Prefs::GetInt(RecordKey(slot, "Enemies"))};
    if (r.score >= 1) rows.push_back(r);
  }
  // A hand-edited file may hold them in any order.
  std::stable_sort(rows.begin(), rows.end(), [](const RunRecord& a, const RunRecord& b) { return a.score > b.score; });
  return rows;
}

void RecordBoard::Add(const RunRecord& run) {
  if (run.score < 1) return;
  std::vector<RunRecord> rows = Load();
  auto at = std::upper_bound(rows.begin(), rows.end(), run,
                             [](const RunRecord& a, const RunRecord& b) { return a.score > b.score; });
  if (at - rows.begin() >= ROWS) return;
  rows.insert(at, run);
  if (rows.size() > static_cast<size_t>(ROWS)) rows.resize(ROWS);
  platform::PrefsScope oneSave;
  for (int32_t slot = 0; slot < static_cast<int32_t>(rows.size()); ++slot) {
    const RunRecord& r = rows[static_cast<size_t>(slot)];
    Prefs::SetInt(RecordKey(slot, "Score"), r.score);
    Prefs::SetInt(RecordKey(slot, "Date"), r.date);
    Prefs::SetInt(RecordKey(slot, "Fighter"), r.fighter);
    Prefs::SetInt(RecordKey(slot, "Enemies"), r.enemies);
  }
  // Slots past the board (left by a damaged file) would read back as a second copy of a run.
  for (int32_t slot = static_cast<int32_t>(rows.size()); slot < ROWS; ++slot)
    for (const char* field : {"Score", "Date", "Fighter", "Enemies"}) Prefs::DeleteKey(RecordKey(slot, field));
  Prefs::Save();
}

int32_t RecordBoard::Today() { return platform::Clock::LocalNow().DayStamp(); }

}  // namespace game
