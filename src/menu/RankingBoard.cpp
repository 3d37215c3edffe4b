// The records board's lines.
#include "menu/RankingBoard.h"

#include <cstdio>

#include "audio/SoundManager.h"
#include "data/FighterRoster.h"
#include "data/UiRefs.h"
#include "platform/ui/Text.h"

namespace game {

// Fills a fixed set of text rows from the stored runs each time the panel is enabled. The number
// of rows sets how many runs can be seen: surplus runs are left out and surplus rows are hidden.
// The note appears only when there are no runs at all.
void RankingBoard::Describe(platform::ClassInfo<RankingBoard>& c) {
  c.Field("rows", &RankingBoard::rows);
  c.Field("emptyNote", &RankingBoard::emptyNote);
  c.Operation("Close", &RankingBoard::Close);
}

std::string RankingBoard::RowText(int32_t place, const RunRecord& run) {
  std::string line = std::to_string(place) + ".   " + std::to_string(run.score) + "   " +
                     FighterRoster::Name(run.fighter) + "   " + std::to_string(run.enemies) +
                     (run.enemies == 1 ? " enemy" : " enemies");
  if (run.date > 0) {
    char date[48];
    // The date is one number, year first: 20260105 splits into 2026, 1 and 5 and prints as
    // "2026-01-05". Zero or less leaves the date out.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", run.date / 10000, run.date / 100 % 100, run.date % 100);
    line += std::string("   ") + date;
  }
  return line;
}

void RankingBoard::OnEnable() {
  std::vector<RunRecord> runs = RecordBoard::Load();
  for (size_t i = 0; i < rows.size(); ++i) {
    bool filled = i < runs.size();
    if (platform::Text* row = rows[i].Get()) {
      row->Object().SetActive(filled);
      if (filled) row->SetText(RowText(static_cast<int32_t>(i) + 1, runs[i]));
    }
  }
  if (platform::Text* note = emptyNote.Get()) note->Object().SetActive(runs.empty());
}

void RankingBoard::Close() {
  SoundManager::PlayClick();
  GetObject().SetActive(false);
}

}  // namespace game
