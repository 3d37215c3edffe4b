// The RANKING button opens the local records board: the best runs in order, with date, fighter
// and enemies defeated, read from the progress store; missing or damaged slots leave no line.
#include <gtest/gtest.h>

#include <string>

#include "data/RecordBoard.h"
#include "menu/MenuWorld.h"

namespace {

using game::RecordBoard;
using game::RunRecord;
using platform::Prefs;

struct RankingBoardTest : test::MenuWorld {
  static std::string Row(int i) { return "Canvas/RankingPanel/Card/Row" + std::to_string(i); }
  void OpenBoard() {
    OpenMenu();
    TapOn("Canvas/BtnGroup/LeaderboardButton");
    ASSERT_TRUE(Shown("Canvas/RankingPanel"));
  }
};

TEST_F(RankingBoardTest, BeforeAnyRunTheBoardSaysHowToGetOnIt) {
  OpenBoard();
  EXPECT_TRUE(Shown("Canvas/RankingPanel/Card/Empty"));
  for (int i = 0; i < RecordBoard::ROWS; ++i) EXPECT_FALSE(Shown(Row(i)));
  TapOn("Canvas/RankingPanel/Card/CloseButton");
  EXPECT_FALSE(Shown("Canvas/RankingPanel"));
  EXPECT_TRUE(Shown("Canvas/BtnGroup/PlayButton"));
}

TEST_F(RankingBoardTest, KeepsTheFiveBestRunsBestFirstAndTheOlderOfATie) {
  struct Run {
    RunRecord run;
    const char* why;
  } runs[] = {
      {{12, 20261228, 3, 4}, "first run"},
      {{0, 20261228, 0, 0}, "a run that scored nothing stays off"},
      {{30, 20261229, 0, 9}, "a new best goes on top"},
      {{12, 20261230, 1, 5}, "a tie goes under the older run"},
      {{7, 20261230, 20, 1}, ""},
      {{5, 20261230, 2, 1}, "the board is full"},
      {{4, 20261230, 2, 1}, "lower than the last row: left off"},
      {{8, 20261231, 12, 2}, "pushes the last row off"},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.why);
    RecordBoard::Add(r.run);
  }
  OpenBoard();
  EXPECT_FALSE(Shown("Canvas/RankingPanel/Card/Empty"));
  const char* expected[] = {
      "1.   30   Kai   9 enemies   2026-12-29",  "2.   12   Zane   4 enemies   2026-12-28",
      "3.   12   Ryn   5 enemies   2026-12-30",  "4.   8   Sora   2 enemies   2026-12-31",
      "5.   7   Titan   1 enemy   2026-12-30",
  };
  for (int i = 0; i < RecordBoard::ROWS; ++i) {
    EXPECT_TRUE(Shown(Row(i)));
    EXPECT_EQ(TextOf(Row(i)), expected[i]);
  }
}

TEST_F(RankingBoardTest, AHandEditedBoardShowsWhatItCanAndNeverFails) {
  Prefs::SetInt("record0Score", 9);
  Prefs::SetInt("record0Fighter", 99);  // no such fighter
  Prefs::SetInt("record1Score", -4);    // not a run
  Prefs::SetInt("record3Score", 15);    // out of order, its date missing
  Prefs::SetInt("record3Fighter", 2);
  Prefs::SetInt("record3Enemies", 3);
  OpenBoard();
  EXPECT_EQ(TextOf(Row(0)), "1.   15   Bolt   3 enemies");
  EXPECT_EQ(TextOf(Row(1)), "2.   9   ?   0 enemies");
  EXPECT_FALSE(Shown(Row(2)));
  // The next run is placed among what was readable, and the slots are written again in order.
  RecordBoard::Add({10, 20270101, 0, 2});
  ASSERT_EQ(RecordBoard::Load().size(), 3u);
  EXPECT_EQ(Prefs::GetInt("record1Score"), 10);
  EXPECT_EQ(Prefs::GetInt("record2Score"), 9);
  EXPECT_FALSE(Prefs::HasKey("record3Score")) << "no second copy of the 15";
}

}  // namespace
