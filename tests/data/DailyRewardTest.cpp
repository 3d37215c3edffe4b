// The daily reward across calendar days: the cycle walks 1 to 7 and wraps, a second claim on
// the same day pays nothing, missed days never reset the cycle, and month and year ends count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DailyRewardSystem.h"
#include "data/DataScript.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using namespace game;
using platform::Prefs;

namespace {

// Visits to the menu are simulated by setting the calendar clock and rebuilding the whole calendar
// in Open. The DataScript store and the preference keys outlive each rebuild, so they alone carry
// the cycle day, the last claim date and the coins from one visit to the next. Claim and ClaimOn
// act on the calendar of the latest Open, which must therefore run first.
struct DailyReward : ::testing::Test {
  test::TestWorld tw;
  DataScript* data = nullptr;
  DailyRewardSystem* daily = nullptr;
  platform::SceneObject* menuButton = nullptr;
  platform::SceneObject* calendar = nullptr;
  platform::SceneObject* receive = nullptr;
  // Both lists point into the latest calendar and are refilled by Open; index 0 is day 1.
  std::vector<platform::Button*> days;
  std::vector<platform::Text*> labels;
  platform::Text* info = nullptr;

  DailyReward() {
    data = tw.Create("Data")->AddComponent<DataScript>();
    tw.Step();
  }

  // A date that doesn't parse fails the test and leaves the clock as it was, but the assertion
  // returns from this helper only, so the caller carries on.
  void SetDate(const std::string& when) {
    auto t = platform::Clock::ParseCalendarTime(when);
    ASSERT_TRUE(t) << when;
    tw.SetClock(*t, 0);
  }

  // One load of the menu scene: a fresh calendar built on the stored state.
  void Open(const std::string& when) {
    SetDate(when);
    // The old calendar gets a frame to go away before the new one is built, so two never react to
    // the same date.
    if (daily) tw.World().Destroy(&daily->GetObject());
    tw.Step();
    platform::SceneObject* root = tw.Create("Calendar");
    // The root stays inactive while it is assembled, because the component's references are filled
    // in only after it is added. Activating it earlier would start it with empty button and label
    // lists.
    root->SetActive(false);
    menuButton = tw.Create("DailyButton", root);
    menuButton->AddComponent<platform::Button>();
    menuButton->AddComponent<platform::AnimationPlayer>();
    calendar = tw.Create("Panel", root);
    receive = tw.Create("Receive", root);
    receive->SetActive(false);
    info = tw.Create("Info", receive)->AddComponent<platform::Text>();
    days.clear();
    labels.clear();
    daily = root->AddComponent<DailyRewardSystem>();
    for (int i = 0; i < 7; ++i) {
      days.push_back(tw.Create("Day" + std::to_string(i + 1), calendar)->AddComponent<platform::Button>());
      labels.push_back(tw.Create("Value" + std::to_string(i + 1), calendar)->AddComponent<platform::Text>());
      daily->dayButtons.emplace_back(days.back());
      daily->rewardValueTxt.emplace_back(labels.back());
    }
    daily->dailyRewardPanel = calendar;
    daily->receivePanel = receive;
    daily->dailyRewardButton = menuButton->GetComponent<platform::Button>();
    daily->infoText = info;
    root->SetActive(true);
    tw.Step();
  }

  bool Due() const { return menuButton->GetComponent<platform::Button>()->interactable; }
  bool Animated() const { return menuButton->GetComponent<platform::AnimationPlayer>()->Enabled(); }
  // Gives the open day from 1 to 7, 0 when no button is open, and -1 when several are. With days 2
  // and 5 open, the value goes from 2 to -1, and a further open button keeps it at -1.
  int OpenDay() const {
    int open = 0;
    for (size_t i = 0; i < days.size(); ++i)
      if (days[i]->interactable) open = open ? -1 : static_cast<int>(i) + 1;
    return open;
  }
  // A tap on a day button, which the scene binds to the claim.
  void Claim(int day) {
    // The click handler is called directly, which bypasses the button, so its interactable state
    // has to be checked here.
    ASSERT_TRUE(days[static_cast<size_t>(day - 1)]->interactable);
    daily->ButtonRewardClick(day);
  }
  // Opens the menu on that date and claims when a reward is due; the coins it paid.
  int ClaimOn(const std::string& when) {
    // Returns the difference in coins, not the balance, so results stay comparable over a series
    // of claims.
    Open(when);
    if (!Due()) return 0;
    int before = data->GetCoin();
    Claim(OpenDay());
    return data->GetCoin() - before;
  }
};

TEST_F(DailyReward, FirstStartIsDueOnDayOneWithTheRewardLabels) {
  Open("2026-03-10T09:00:00");
  EXPECT_TRUE(Due());
  EXPECT_TRUE(Animated());
  EXPECT_EQ(OpenDay(), 1);
  std::vector<std::string> shown;
  for (auto* l : labels) shown.push_back(l->text);
  EXPECT_EQ(shown, (std::vector<std::string>{"30", "50", "100", "120", "150", "200", "300"}));
  // The logged date has no zero padding: March appears as 3, not 03.
  EXPECT_TRUE(tw.LogContains("2026-3-10"));
  Claim(1);
  EXPECT_EQ(data->GetCoin(), 30);
  EXPECT_EQ(info->text, "You've got 30 coins");
  EXPECT_TRUE(receive->ActiveSelf());
  EXPECT_FALSE(calendar->ActiveSelf());
  EXPECT_FALSE(Due());
  // The claim date is stored as three separate numbers, which later visits compare with the
  // current date.
  EXPECT_EQ(Prefs::GetInt("day"), 10);
  EXPECT_EQ(Prefs::GetInt("month"), 3);
  EXPECT_EQ(Prefs::GetInt("year"), 2026);
}

TEST_F(DailyReward, ConsecutiveDaysWalkTheCycleAndWrap) {
  // The second and third visits are one second apart across midnight, and both must pay: the
  // calendar day counts, not 24 elapsed hours. The seventh visit does the same across the year
  // end.
  const char* dates[] = {"2026-12-26T08:00:00", "2026-12-27T23:59:59", "2026-12-28T00:00:00",
                         "2026-12-29T12:00:00", "2026-12-30T12:00:00", "2026-12-31T12:00:00",
                         "2027-01-01T00:00:01", "2027-01-02T12:00:00"};
  std::vector<int> paid;
  for (const char* d : dates) paid.push_back(ClaimOn(d));
  EXPECT_EQ(paid, (std::vector<int>{30, 50, 100, 120, 150, 200, 300, 30}));
  // The seventh claim wraps the cycle to day 1; the eighth pays that day's 30 and moves on to day
  // 2.
  EXPECT_EQ(Prefs::GetInt("currentDayReward"), 2);
}

TEST_F(DailyReward, ASecondVisitTheSameDayPaysNothing) {
  EXPECT_EQ(ClaimOn("2026-05-05T08:00:00"), 30);
  Open("2026-05-05T22:00:00");
  EXPECT_FALSE(Due());
  EXPECT_FALSE(Animated());
  EXPECT_EQ(ClaimOn("2026-05-05T23:59:59"), 0);
  EXPECT_EQ(data->GetCoin(), 30);
}

TEST_F(DailyReward, MissedDaysKeepTheCycleAndTheDueReward) {
  EXPECT_EQ(ClaimOn("2026-05-05T08:00:00"), 30);
  // Visits on later days without claiming keep the reward due and the cycle day.
  Open("2026-05-09T08:00:00");
  Open("2026-05-20T08:00:00");
  EXPECT_TRUE(Due());
  EXPECT_EQ(OpenDay(), 2);
  EXPECT_EQ(Prefs::GetInt("currentDayReward"), 2);
  // 50 is the day 2 amount, so eight weeks without a claim neither reset the cycle to 30 nor
  // advanced it.
  EXPECT_EQ(ClaimOn("2026-07-01T08:00:00"), 50);
}

TEST_F(DailyReward, TheNewDayTestComparesYearThenMonthThenDay) {
  // Each case guards the order of comparison. From 5 March to 4 April the day number falls but the
  // month rises, so comparing days first would miss a new day; from 5 to 4 March, a clock set back
  // must not pay.
  struct Case {
    const char* stored;  // last claim, as day month year
    int day, month, year;
    const char* today;
    bool due;
  } cases[] = {
      {"31 Dec -> 1 Jan", 31, 12, 2026, "2027-01-01T00:00:00", true},
      {"5 Mar -> 4 Apr", 5, 3, 2026, "2026-04-04T10:00:00", true},
      {"5 Mar -> 4 Mar", 5, 3, 2026, "2026-03-04T10:00:00", false},
      {"31 Jan -> 1 Feb", 31, 1, 2026, "2026-02-01T00:00:00", true},
      {"same day", 4, 3, 2026, "2026-03-04T23:00:00", false},
      {"date in the future", 1, 1, 2030, "2026-06-01T00:00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Prefs::SetInt("dailyReward", 0);
    Open(c.today);  // writes the missing keys
    daily->SetTime(c.day, c.month, c.year);
    // Cleared again because the Open above compared today with the previous case's claim date and
    // may have marked a reward as due. The check below then depends on the date just stored.
    Prefs::SetInt("dailyReward", 0);
    EXPECT_EQ(daily->CheckDailyReward(), c.due);
    // A rebuilt calendar must reach the same verdict on its own as the direct call did.
    Open(c.today);
    EXPECT_EQ(Due(), c.due);
    EXPECT_EQ(daily->CanGetReward(), c.due);
  }
}

TEST_F(DailyReward, RewardTableAndACorruptCycleDay) {
  EXPECT_EQ(DailyRewardSystem::GetDailyRewardCoin(0), 0);
  EXPECT_EQ(DailyRewardSystem::GetDailyRewardCoin(8), 0);
  EXPECT_EQ(DailyRewardSystem::GetDailyRewardCoin(7), 300);
  // A hand-edited cycle day outside 1..7 opens no day button, pays 0 and wraps back into 1..7.
  Prefs::SetInt("currentDayReward", 12);
  Open("2026-02-02T10:00:00");
  EXPECT_EQ(OpenDay(), 0);
  // Called without Claim, whose check would fail as no button is open. The stored day 12 decides
  // the payment, not the argument 1, which would have paid 30. The next day is then 12 % 7 + 1 =
  // 6.
  daily->ButtonRewardClick(1);
  EXPECT_EQ(data->GetCoin(), 0);
  EXPECT_EQ(Prefs::GetInt("currentDayReward"), 6);
}

}  // namespace
