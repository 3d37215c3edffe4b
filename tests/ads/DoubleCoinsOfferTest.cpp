// The double-coins offer on the game-over panel: made only for a match that earned coins, made
// again once a video that failed to load has been asked for anew (game time stands still there),
// and the panel's coin line shows what the match earned, doubled after the video.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"

namespace {

using game::AdmobManager;
using game::GameState;
using test::MatchTest;

struct DoubleCoinsOffer : MatchTest {
  platform::AdConfig Fill(bool fills) { return {0.5f, fills ? 1.0f : 0.0f, false, 5}; }
  void WatchToTheEnd() {
    gc->RewardVideoBtnClick();
    gc->ClickYesToWatchVideo();
    ASSERT_NE(ads.Overlay(), nullptr);
    tw.StepSeconds(6);
    tw.PressKey(platform::Key::Back);
    tw.Step(2);
    ASSERT_EQ(ads.Overlay(), nullptr);
  }
};

TEST_F(DoubleCoinsOffer, IsMadeOnlyForAMatchThatEarnedCoins) {
  struct Case { int32_t coins; bool offered; } cases[] = {{0, false}, {1, true}, {35, true}};
  Boot();
  for (auto c : cases) {
    SCOPED_TRACE(c.coins);
    StartMatch();
    if (c.coins) gc->IncreaseCoin(c.coins);
    ASSERT_TRUE(AdmobManager::Instance->HasLoadVideo());
    EndMatch();
    EXPECT_EQ(Active(gc->rewardVideoBtn), c.offered);
    EXPECT_EQ(Shown(gc->gameover_coin_txt), std::to_string(c.coins));
    gc->Replay();
    tw.Step();
  }
}

TEST_F(DoubleCoinsOffer, PanelShowsTheDoubledCoinsAfterTheVideoAndQuitStoresThem) {
  Boot();
  platform::Prefs::SetInt("Coin", 0);
  StartMatch();
  gc->IncreaseCoin(35);
  EndMatch();
  EXPECT_EQ(Shown(gc->gameover_coin_txt), "35");
  ASSERT_TRUE(Active(gc->rewardVideoBtn));
  WatchToTheEnd();
  EXPECT_EQ(Shown(gc->gameover_coin_txt), "70");
  tw.StepSeconds(1);  // the next video has loaded: the offer was made once and stays made
  ASSERT_TRUE(AdmobManager::Instance->HasLoadVideo());
  EXPECT_FALSE(Active(gc->rewardVideoBtn));
  gc->Quit();
  EXPECT_EQ(StoredCoins(), 70);
}

TEST_F(DoubleCoinsOffer, ComesBackWhenAFailedVideoLoadsOnTheGameOverPanel) {
  ads.SetConfig(Fill(false));
  Boot();
  StartMatch();
  gc->IncreaseCoin(12);
  EndMatch();
  ASSERT_EQ(platform::Time::Scale(), 0) << "game time stands still on the panel";
  EXPECT_FALSE(Active(gc->rewardVideoBtn));
  ads.SetConfig(Fill(true));
  tw.StepSeconds(40);  // past every retry of the first failures (5 s, then 10 s)
  EXPECT_TRUE(AdmobManager::Instance->HasLoadVideo());
  ASSERT_TRUE(Active(gc->rewardVideoBtn)) << "the offer is made once a video is there";
  WatchToTheEnd();
  EXPECT_EQ(gc->coin, 24);
  EXPECT_EQ(Shown(gc->gameover_coin_txt), "24");
}

TEST_F(DoubleCoinsOffer, DeclinedOfferIsNotMadeAgainWhenTheNextVideoLoads) {
  Boot();
  StartMatch();
  gc->IncreaseCoin(5);
  EndMatch();
  gc->RewardVideoBtnClick();
  gc->ClickNoToWatchVideo();
  game::MatchHooks::Live()->RewardVideoLoaded();  // as a load that lands now would
  EXPECT_FALSE(Active(gc->rewardVideoBtn));
  EXPECT_FALSE(Active(gc->rewardVideoPanel));
}

TEST_F(DoubleCoinsOffer, VideoLoadedDuringPlayMakesNoOfferBeforeGameOver) {
  ads.SetConfig(Fill(false));
  Boot();
  StartMatch();
  gc->IncreaseCoin(5);
  ads.SetConfig(Fill(true));
  tw.StepSeconds(6);  // the first retry loads while the match is on
  ASSERT_TRUE(AdmobManager::Instance->HasLoadVideo());
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_FALSE(Active(gc->rewardVideoBtn));
  EndMatch();
  EXPECT_TRUE(Active(gc->rewardVideoBtn));
}

TEST_F(DoubleCoinsOffer, ShippedGameOverPanelShowsTheMatchCoins) {
  Boot();
  tw.LoadScene("match");
  gc = game::GameController::Instance.Get();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(gc->gameover_coin_txt) << "the shipped panel has no coin line";
  EXPECT_EQ(gc->gameover_coin_txt->Object().Parent()->Parent(), gc->gameoverPanel.Get()) << "on the panel's card";
  tw.Step();
  gc->IncreaseCoin(24);
  EndMatch();
  EXPECT_TRUE(gc->gameover_coin_txt->Object().ActiveInHierarchy());
  EXPECT_EQ(Shown(gc->gameover_coin_txt), std::to_string(gc->coin));
  EXPECT_TRUE(Active(gc->rewardVideoBtn));
}

}  // namespace
