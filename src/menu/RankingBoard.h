// The RANKING panel: the local records board, one line a run, best first, read from the
// progress store each time it opens.
#pragma once

#include <string>
#include <vector>

#include "data/RecordBoard.h"
#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace platform { class Text; }

namespace game {

class RankingBoard : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<RankingBoard>& c);

  std::vector<platform::Ref<platform::Text>> rows;
  platform::Ref<platform::Text> emptyNote;  // shown while no run is on the board

  void Close();
  void OnEnable() override;

  // "1.  42   Zane   12 enemies   2026-12-30"
  static std::string RowText(int32_t place, const RunRecord& run);
};

}  // namespace game
