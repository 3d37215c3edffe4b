// The coin offers in the shipped menu: the rate request counted over starts, the bonus video's
// random reward, and the free-coin panel's once-only rewards and paced video.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/BonusCoinScript.h"
#include "menu/FreeCoinPanel.h"
#include "menu/MenuWorld.h"

namespace {

using platform::Prefs;

// Opens the shipped menu again and again, taps its coin offers and checks the visible panels
// against the stored values. Each OpenMenu counts as a start, and what is offered depends on
// earlier starts through Prefs, so the order and number of openings matter. The ad manager holds
// the reward value that the bonus question shows and the free-coin video pays.
struct CoinOffers : test::MenuWorld {
  game::AdmobManager& Ads() { return *game::AdmobManager::Instance.Get(); }
  game::BonusCoinScript& Bonus() { return *Get<game::BonusCoinScript>("BonusCoin"); }
};

TEST_F(CoinOffers, RateRequestIsCountedOverStarts) {
  // The scene asks after three counted starts.
  struct Start {
    // Four online starts raise the stored count from 1 to 4. The offline start shows the plain
    // button and leaves the count alone. Each online start after that shows the request in place
    // of the button, and the count stays at 4 until the player answers.
    bool online;
    bool plainButton, request;
    int storedAfter;
  } starts[] = {
      {true, false, false, 1}, {true, true, false, 2}, {true, true, false, 3}, {true, true, false, 4},
      {false, true, false, 4}, {true, false, true, 4}, {true, false, true, 4},
  };
  int n = 0;
  for (const Start& s : starts) {
    SCOPED_TRACE("start " + std::to_string(++n));
    SetOnline(s.online);
    OpenMenu();
    EXPECT_EQ(Shown("Canvas/BtnGroup/RateButton"), s.plainButton);
    EXPECT_EQ(Shown("Canvas/DemandPanel"), s.request);
    EXPECT_EQ(Prefs::GetInt("rate"), s.storedAfter);
  }
  // Later ends the request but keeps the plain button. Choosing that button then stores the other
  // value, after which neither is shown.
  TapOn("Canvas/DemandPanel/Card/LaterButton");
  EXPECT_EQ(Prefs::GetInt("rate"), game::BonusCoinScript::RATE_DECLINED);
  OpenMenu();
  EXPECT_TRUE(Shown("Canvas/BtnGroup/RateButton"));
  EXPECT_FALSE(Shown("Canvas/DemandPanel"));
  TapOn("Canvas/BtnGroup/RateButton");
  EXPECT_EQ(Prefs::GetInt("rate"), game::BonusCoinScript::RATE_CHOSEN);
  ASSERT_EQ(platform::Application::OpenedURLs().size(), 1u);
  EXPECT_EQ(platform::Application::OpenedURLs()[0], settings.GetString("ratePageUrl"));
  OpenMenu();
  EXPECT_FALSE(Shown("Canvas/BtnGroup/RateButton"));
  EXPECT_FALSE(Shown("Canvas/DemandPanel"));
}

TEST_F(CoinOffers, BonusVideoOffersTwentyToFortyNineCoins) {
  OpenMenu();
  EXPECT_FALSE(Shown("Canvas/BtnGroup/VideoBonusButton")) << "the first video is still loading";
  OpenMenu();
  ASSERT_TRUE(Shown("Canvas/BtnGroup/VideoBonusButton")) << "a video has loaded and none was shown yet";
  std::set<int> offered;
  // Each click only draws a new value for the question; no video starts. With an even draw over
  // the 30 values, 400 clicks miss a given end about once in a million runs.
  for (int i = 0; i < 400; ++i) {
    Bonus().RewardVideoBtnClick();
    offered.insert(Ads().rewardValue);
  }
  // The set is sorted, so its first and last elements are the lowest and highest offers.
  EXPECT_EQ(*offered.begin(), 20);
  EXPECT_EQ(*offered.rbegin(), 49);
  EXPECT_EQ(TextOf("Canvas/RewardVideoPanel/Card/Question"),
            "Do you want to watch a short video to get " + std::to_string(Ads().rewardValue) + " coin?");
  EXPECT_FALSE(Shown("Canvas/BtnGroup/VideoBonusButton"));
  TapOn("Canvas/RewardVideoPanel/Card/NoButton");
  EXPECT_FALSE(Shown("Canvas/RewardVideoPanel"));
  EXPECT_FALSE(Shown("Canvas/BtnGroup/VideoBonusButton"));
}

TEST_F(CoinOffers, FreeCoinRewardsPayOnceAndTheVideoWaitsThirtySeconds) {
  OpenMenu();  // the bonus offer has counted this start; the rate reward is still open
  ASSERT_NE(Prefs::GetInt("rate"), 0);
  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  EXPECT_EQ(TextOf("Canvas/FreeCoinPanel/Card/Rate/Value"), "+100");
  EXPECT_EQ(TextOf("Canvas/FreeCoinPanel/Card/Like/Value"), "+100");
  TapOn("Canvas/FreeCoinPanel/Card/Rate/Button");
  TapOn("Canvas/FreeCoinPanel/Card/Rate/Button");
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(TextOf("Canvas/FreeCoinPanel/Card/Rate/Value"), "Received");
  EXPECT_EQ(platform::Application::OpenedURLs().back(),
            settings.GetString("storeDetailsPrefix") + platform::Application::PackageIdentifier());
  TapOn("Canvas/FreeCoinPanel/Card/Like/Button");
  TapOn("Canvas/FreeCoinPanel/Card/Like/Button");
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(platform::Application::OpenedURLs().back(), settings.GetString("socialPageUrl"));
  auto* watch = Get<platform::Button>("Canvas/FreeCoinPanel/Card/Watch/Button");
  ASSERT_TRUE(watch->interactable);
  TapOn("Canvas/FreeCoinPanel/Card/Watch/Button");
  EXPECT_FALSE(watch->interactable);
  tw.StepSeconds(7);  // the video's countdown
  tw.PressKey(platform::Key::Back);
  tw.Step(3);
  EXPECT_EQ(Coins(), 200 + Ads().rewardValue);
  // Closed and opened again within 30 s: still closed to videos; after 31 s open again.
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");
  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  EXPECT_FALSE(watch->interactable);
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");
  tw.SetClock(1767225600 + 40);
  tw.StepSeconds(1);
  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  EXPECT_TRUE(watch->interactable);
}

TEST_F(CoinOffers, TheGiftOfTheHousePaysOnceACalendarDay) {
  OpenMenu();
  const std::string gift = "Canvas/FreeCoinPanel/Card/Gift";
  auto* button = Get<platform::Button>(gift + "/Button");
  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  EXPECT_EQ(TextOf(gift + "/Value"), "+200");
  for (int tap = 0; tap < 5; ++tap)
    if (button->interactable) TapOn(gift + "/Button");
  EXPECT_EQ(Coins(), 200) << "one gift a day, however often it is tapped";
  EXPECT_FALSE(button->interactable);
  EXPECT_EQ(TextOf(gift + "/Value"), "Tomorrow");
  // Closed and opened, and the menu loaded again the same day: still taken.
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");
  OpenMenu();
  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  EXPECT_FALSE(Get<platform::Button>(gift + "/Button")->interactable);
  EXPECT_EQ(TextOf(gift + "/Value"), "Tomorrow");
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");
  // The next day it is open again, once.
  tw.SetClock(1767225600 + 86400);
  OpenMenu();
  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  EXPECT_EQ(TextOf(gift + "/Value"), "+200");
  TapOn(gift + "/Button");
  EXPECT_EQ(Coins(), 400);
  EXPECT_FALSE(Get<platform::Button>(gift + "/Button")->interactable);
}

}  // namespace

namespace {

TEST_F(CoinOffers, AClaimedDailyRewardsButtonCountsDownToTheNextAndOpensAtMidnight) {
  const int64_t day = 1767225600;  // a local midnight
  const std::string label = "Canvas/BtnGroup/DailyButton/Label";
  tw.SetClock(day + 5 * 3600 + 12 * 60 + 30);
  OpenMenu();
  EXPECT_EQ(TextOf(label), "DAILY");
  TapOn("Canvas/BtnGroup/DailyButton");
  TapOn("Canvas/DailyRewardPanel/Card/Days/Day1");
  TapOn("Canvas/ReceivePanel/Card/OkButton");
  EXPECT_EQ(TextOf(label), "IN 18H 48M");
  EXPECT_FALSE(Get<platform::Button>("Canvas/BtnGroup/DailyButton")->interactable);
  // The countdown runs on, and the day's date goes to the log no more than the load put it there.
  int dateLines = tw.LogCount("2026-1-1");
  ASSERT_GT(dateLines, 0);
  for (int s = 1; s <= 60; ++s) {
    tw.SetClock(day + 5 * 3600 + 12 * 60 + 30 + s);
    tw.Step();
  }
  EXPECT_EQ(TextOf(label), "IN 18H 47M");
  EXPECT_EQ(tw.LogCount("2026-1-1"), dateLines);
  // Loaded again the same day, and near the end of it.
  tw.SetClock(day + 23 * 3600 + 59 * 60 + 30);
  OpenMenu();
  EXPECT_EQ(TextOf(label), "IN 1 MIN");
  // Midnight passes with the menu open: the next day opens without a reload.
  tw.SetClock(day + 86400 + 5);
  tw.Step(2);
  EXPECT_EQ(TextOf(label), "DAILY");
  ASSERT_TRUE(Get<platform::Button>("Canvas/BtnGroup/DailyButton")->interactable);
  TapOn("Canvas/BtnGroup/DailyButton");
  TapOn("Canvas/DailyRewardPanel/Card/Days/Day2");
  EXPECT_EQ(Coins(), 30 + 50);
}

}  // namespace
