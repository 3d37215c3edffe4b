// The ad manager on the local provider: pacing and the close action, reward modes, banner rules,
// the ads-off flag, the shared instance across loads, and what every request carries.
#include "ads/AdmobManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ads/MatchStandIn.h"
#include "data/DataScript.h"
#include "platform/ads/AdSystem.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Settings.h"
#include "support/TestWorld.h"

using game::AdmobManager;
using game::DataScript;
using game::GameState;
using game::TypeActionWhenCloseFullAds;
using platform::AdFormat;
using platform::Prefs;

namespace {

// Runs the ad manager in a test world whose wall clock is set by hand, with T0 as the zero point.
// At and AtMs move the clock that paces the ads, while Step and StepSeconds run the frames in
// which loads, retries and overlays progress. Boot and Shutdown bracket a run, and Exit and
// WatchVideo play the common flows. The cases then judge by the request log, the overlay, the
// scene load count and the stored coins.
constexpr int64_t T0 = 1767225600;

struct AdManager : ::testing::Test {
  // Declared before the two references below, which are initialised from this world's systems in
  // declaration order.
  test::TestWorld tw;
  platform::Settings settings;
  platform::AdSystem& ads = *tw.World().GetSystem<platform::AdSystem>();
  platform::SceneManager& scenes = *tw.World().GetSystem<platform::SceneManager>();

  AdManager() {
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
    // The first value is the half second a load takes. The second decides its outcome: 1 lets
    // loads arrive and 0 makes them fail, which the retry cases use.
    ads.SetConfig({0.5f, 1, false, 5});
  }
  // The body runs before the members are destroyed, so the shared pointer is cleared while
  // settings still exists.
  ~AdManager() override { platform::Settings::Use(nullptr); }

  // Sets an absolute time counted from T0 and does not add to the current one, so a later call may
  // also turn the clock back.
  void At(int64_t secondsFromStart, int localOffset = 0) { tw.SetClock(T0 + secondsFromStart, localOffset); }
  void AtMs(int64_t millisFromStart) { tw.SetClockMillis(T0 * 1000 + millisFromStart); }

  // The first scene's services, in their order: the data store, then the ad manager.
  AdmobManager* Boot(bool adsOff = false) {
    // The clock must be set before the manager is created, because the first pacing interval
    // counts from its creation.
    At(0);
    // Stored before the services exist, so they start up with ads already off.
    if (adsOff) Prefs::SetInt("RemoveAds", 1);
    tw.Create("Data")->AddComponent<DataScript>();
    AdmobManager* m = tw.Create("Ads")->AddComponent<AdmobManager>();
    tw.StepSeconds(1);  // every first load has arrived
    return m;
  }
  // Ends the run's services, so the next case boots afresh in the same world.
  void Shutdown() {
    tw.World().Destroy(&AdmobManager::Instance->GetObject());
    tw.World().Destroy(&DataScript::Instance->GetObject());
    // The destroyed objects need a frame to go before the next Boot creates new ones.
    tw.Step();
  }
  // Counts since this world began, not since the last Boot, so cases that boot repeatedly cannot
  // expect it to start at zero.
  int Requests(AdFormat format) const {
    int n = 0;
    for (const auto& r : ads.Requests()) n += r.format == format;
    return n;
  }
  // Leaves a match as Replay or Quit does; true when a full-screen ad was shown (then closed
  // with the Back key). The close action must happen exactly once either way.
  bool Exit(TypeActionWhenCloseFullAds action) {
    AdmobManager* m = AdmobManager::Instance.Get();
    int before = scenes.LoadCount();
    // Chosen before the check, since without an ad the action is carried out right away.
    m->currentTypeActionWhenCloseAds = action;
    m->CheckTimeToShowFullBanner();
    tw.Step();
    bool shown = ads.Overlay() != nullptr;
    if (shown) {
      // Ten frames under the open ad give a premature scene change time to show itself.
      tw.Step(10);
      EXPECT_EQ(scenes.LoadCount(), before) << "the scene changed under the ad";
      tw.PressKey(platform::Key::Back);
      tw.Step();
    }
    EXPECT_EQ(scenes.LoadCount(), before + 1);
    tw.StepSeconds(1);  // the next full-screen ad has loaded
    // Checked again after a second, so that a close action performed late for a second time is
    // caught too.
    EXPECT_EQ(scenes.LoadCount(), before + 1);
    return shown;
  }
  // Shows the loaded video and lets it run to the end (or closes it after `closeAfter` s).
  void WatchVideo(float closeAfter = 99) {
    AdmobManager::Instance->ShowRewardVideo();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(ads.Overlay(), nullptr);
    // The default of 99 is cut to 6 seconds, enough to earn the reward; a value of 2 stays 2 and
    // closes the video early.
    tw.StepSeconds(std::min(closeAfter, 6.0f));
    tw.PressKey(platform::Key::Back);
    tw.Step();
    ASSERT_EQ(ads.Overlay(), nullptr);
  }
  // The world owns the match. A test that starts several destroys each before the next, so the
  // manager finds one at a time.
  test::MatchStandIn* StartMatch(int32_t coin = 0) {
    auto* match = tw.Create("GameController")->AddComponent<test::MatchStandIn>();
    match->coin = coin;
    return match;
  }
};

TEST_F(AdManager, PacingLetsOneFullScreenAdThroughPer30SecondsOfUtcTime) {
  struct Case { const char* name; std::vector<int64_t> exits; std::vector<bool> shown; };
  Case cases[] = {{"first exit within 30 s of start", {10}, {false}},
                  {"exactly 30 s is not more than 30 s", {30}, {false}},
                  {"exits 31 s apart", {31, 62}, {true, true}},
                  {"exits 20 s apart", {31, 51}, {true, false}},
                  {"the clock restarts only when an ad could go", {10, 25, 40}, {false, false, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tw.LoadScene("match");
    Boot();
    for (size_t i = 0; i < c.exits.size(); ++i) {
      // Exit times count from the start of the run, so 31 and 51 are 20 seconds apart.
      At(c.exits[i]);
      EXPECT_EQ(Exit(TypeActionWhenCloseFullAds::REPLAY), c.shown[i]) << "exit " << i;
    }
    Shutdown();
  }
}

TEST_F(AdManager, PacingCountsMillisecondsNotWholeSeconds) {
  // Whole seconds would call 30.5 s "30" (no ad) and 29.9 s across a second boundary "30" too.
  struct Case { int64_t createdMs, exitMs; bool shown; } cases[] = {
      {0, 30500, true}, {0, 30000, false}, {600, 30500, false}, {600, 30700, true}, {999, 31000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.createdMs) + " -> " + std::to_string(c.exitMs));
    tw.LoadScene("match");
    // The services are created by hand here because Boot would set the clock back to zero.
    AtMs(c.createdMs);
    tw.Create("Data")->AddComponent<DataScript>();
    tw.Create("Ads")->AddComponent<AdmobManager>();
    tw.StepSeconds(1);
    AtMs(c.exitMs);
    EXPECT_EQ(Exit(TypeActionWhenCloseFullAds::REPLAY), c.shown);
    Shutdown();
  }
}

TEST_F(AdManager, RewardButtonPacingCountsMilliseconds) {
  AdmobManager* m = Boot();
  // The free-coin interval starts at 0.7 seconds, so 30.6 is 29.9 seconds later and 30.8 is 30.1.
  AtMs(700);
  m->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
  m->ShowRewardVideoResetTime();
  tw.PressKey(platform::Key::Back);
  tw.StepSeconds(1);
  // Makes sure a video is ready, so the refusal below can come only from the clock.
  ASSERT_TRUE(m->HasLoadVideo());
  AtMs(30600);
  EXPECT_FALSE(m->CheckTimeToShowRewardButton()) << "29.9 s after";
  AtMs(30800);
  EXPECT_TRUE(m->CheckTimeToShowRewardButton()) << "30.1 s after";
}

TEST_F(AdManager, FailedVideoIsAskedForAgainAfter5Then10ThenEvery30RealSeconds) {
  // With loads set to fail, each request leads to another retry.
  ads.SetConfig({0.5f, 0, false, 5});
  platform::Time::SetScale(0);  // as on the game-over panel: the retries run in real time
  Boot();
  // The real time of each rewarded-video request, over two minutes of frames.
  std::vector<double> at = {0};
  int seen = Requests(AdFormat::RewardedVideo);
  ASSERT_EQ(seen, 1);
  // Two minutes at 60 frames a second. The four expected gaps add up to 77 seconds, so they fit
  // with room to spare.
  for (int frame = 0; frame < 120 * 60; ++frame) {
    tw.Step();
    if (int n = Requests(AdFormat::RewardedVideo); n != seen) {
      at.push_back(tw.World().GetTime().realNow);
      seen = n;
    }
  }
  // Each wait starts when the load before has failed, half a second after its request.
  std::vector<double> want = {5.5, 10.5, 30.5, 30.5};
  // At least, not exactly: a fifth retry near 107.5 seconds also falls within the two minutes.
  ASSERT_GE(at.size(), want.size() + 1);
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(at[i + 1] - at[i], want[i], 2.0 / 60) << "retry " << i + 1;
  platform::Time::SetScale(1);
}

TEST_F(AdManager, LoadedVideoEndsTheRetriesAndTheNextFailureStartsAgainAt5Seconds) {
  ads.SetConfig({0.5f, 0, false, 5});
  AdmobManager* m = Boot();
  // The first load fails at 0.5 seconds, its retry goes out at 5.5 and fails at 6. With Boot's
  // second the run now stands at 7, and the next retry is due at 16.
  tw.StepSeconds(6);  // the first retry has failed too: the next waits 10 s
  ads.SetConfig({0.5f, 1, false, 5});
  // Reaches 18 seconds, past the retry at 16 and its half second of loading, which now succeeds.
  tw.StepSeconds(11);
  ASSERT_TRUE(m->HasLoadVideo());
  int loaded = Requests(AdFormat::RewardedVideo);
  // Twice the longest retry wait, so a retry left running would show up in the count.
  tw.StepSeconds(60);
  EXPECT_EQ(Requests(AdFormat::RewardedVideo), loaded) << "a loaded video is not asked for again";
  // Watched and closed: the new request fails, and the waits start from 5 s again.
  ads.SetConfig({0.5f, 0, false, 5});
  m->ShowRewardVideo();
  tw.PressKey(platform::Key::Back);
  tw.Step();
  EXPECT_EQ(Requests(AdFormat::RewardedVideo), loaded + 1);
  // The new load fails 0.5 seconds after the close and waits 5 more, so its retry is due at 5.5:
  // not yet at 5.4, but done at 5.6.
  tw.StepSeconds(5.4f);
  EXPECT_EQ(Requests(AdFormat::RewardedVideo), loaded + 1);
  tw.StepSeconds(0.2f);
  EXPECT_EQ(Requests(AdFormat::RewardedVideo), loaded + 2);
}

TEST_F(AdManager, RequestWhileARetryWaitsTakesItsPlace) {
  ads.SetConfig({0.5f, 0, false, 5});
  AdmobManager* m = Boot();  // failed; a retry waits 5 s
  ads.SetConfig({0.5f, 1, false, 5});
  m->RequestRewardBasedVideo();  // as Quit does without a loaded video
  tw.StepSeconds(1);
  ASSERT_TRUE(m->HasLoadVideo());
  // The run is now at about 12 seconds, well past the 5.5 at which the replaced retry would have
  // asked.
  tw.StepSeconds(10);
  EXPECT_EQ(Requests(AdFormat::RewardedVideo), 2) << "the waiting retry asked for nothing more";
}

TEST_F(AdManager, CloseActionLoadsTheMenuOrTheCurrentSceneAgain) {
  struct Case { const char* from; TypeActionWhenCloseFullAds action; const char* to; };
  Case cases[] = {{"match", TypeActionWhenCloseFullAds::QUIT, "menu"},
                  {"match", TypeActionWhenCloseFullAds::REPLAY, "match"},
                  {"tutorial", TypeActionWhenCloseFullAds::REPLAY, "tutorial"},
                  {"tutorial", TypeActionWhenCloseFullAds::QUIT, "menu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    tw.LoadScene(c.from);
    Boot();
    int64_t last = 0;
    for (bool afterAd : {false, true}) {
      // The first exit comes at 1 second, too early for an ad, and the second at 32, late enough
      // for one. Both paths must end in the same scene.
      last += afterAd ? 31 : 1;
      At(last);
      // The first exit may have led to the menu, so the starting scene is loaded again for the
      // second.
      tw.LoadScene(c.from);
      EXPECT_EQ(Exit(c.action), afterAd);
      EXPECT_EQ(platform::SceneManager::ActiveSceneName(), c.to);
    }
    Shutdown();
  }
}

TEST_F(AdManager, UnknownCloseActionLoadsNothing) {
  tw.LoadScene("match");
  AdmobManager* m = Boot();
  int before = scenes.LoadCount();
  // Not one of the actions the manager acts on. Only a second has passed since the start, so no ad
  // stands between the check and the action.
  m->currentTypeActionWhenCloseAds = static_cast<TypeActionWhenCloseFullAds>(7);
  m->CheckTimeToShowFullBanner();
  tw.Step(2);
  EXPECT_EQ(scenes.LoadCount(), before);
}

TEST_F(AdManager, WithAdsOffScenesChangeAtOnceAndVideosStillPay) {
  tw.LoadScene("match");
  AdmobManager* m = Boot(/*adsOff=*/true);
  // These four calls would each request or show an ad in a normal run; the request counts below
  // must stay at zero.
  m->ShowBanner();
  m->RequestBanner();
  m->RequestInterstitial();
  m->ShowFullBanner();
  // Past the 30 seconds, so it is the stored flag and not the pacing that keeps the ad away.
  At(31);
  EXPECT_FALSE(Exit(TypeActionWhenCloseFullAds::QUIT));
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "menu");
  EXPECT_EQ(Requests(AdFormat::Banner), 0);
  EXPECT_EQ(Requests(AdFormat::Interstitial), 0);
  EXPECT_FALSE(ads.AnyBannerVisible());
  ASSERT_TRUE(m->HasLoadVideo());
  // Rewarded videos are loaded even with ads off, because the player chooses to watch them.
  m->rewardValue = 40;
  m->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
  WatchVideo();
  EXPECT_EQ(DataScript::Instance->GetCoin(), 40);
}

TEST_F(AdManager, TurningAdsOffMidRunStillPerformsTheCloseActionOnce) {
  tw.LoadScene("match");
  Boot();
  // A full-screen ad has already loaded by now, so this checks that one in hand is not shown
  // either.
  DataScript::Instance->BuyRemoveAds();
  At(31);
  EXPECT_FALSE(Exit(TypeActionWhenCloseFullAds::REPLAY));
}

TEST_F(AdManager, RewardModesPayByTheModeNotByTheService) {
  struct Case { int32_t mode; int32_t stored; int32_t matchCoin; const char* shown; };
  // Adding coins pays rewardValue into the store and leaves the match alone; doubling turns the
  // match's 35 into 70 and stores nothing. The other modes pay nowhere.
  Case cases[] = {{AdmobManager::MODE_ADDCOIN, 25, 35, "0"},
                  {AdmobManager::MODE_DOUBLE_COIN, 0, 70, "70"},
                  {AdmobManager::MODE_TRY_CHAR, 0, 35, "0"},
                  {0, 0, 35, "0"},
                  {9, 0, 35, "0"}};
  AdmobManager* m = Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The store outlives each round, so the balance is cleared to let every row state its own
    // result.
    Prefs::SetInt("Coin", 0);
    test::MatchStandIn* match = StartMatch(35);
    m->rewardValue = 25;
    m->currentRewardVideoMode = c.mode;
    ASSERT_TRUE(m->HasLoadVideo());
    WatchVideo();
    EXPECT_EQ(DataScript::Instance->GetCoin(), c.stored);
    EXPECT_EQ(match->coin, c.matchCoin);
    EXPECT_EQ(match->coinShown, c.shown);
    tw.StepSeconds(1);
    EXPECT_TRUE(m->HasLoadVideo()) << "a new video loads after each close";
    // Removed so that the next row's payout cannot reach this match.
    tw.World().Destroy(&match->GetObject());
    tw.Step();
  }
}

TEST_F(AdManager, VideoClosedBeforeTheEndPaysNothing) {
  AdmobManager* m = Boot();
  test::MatchStandIn* match = StartMatch(35);
  for (int32_t mode : {AdmobManager::MODE_ADDCOIN, AdmobManager::MODE_DOUBLE_COIN}) {
    m->currentRewardVideoMode = mode;
    m->rewardValue = 25;
    // Two seconds end before the reward is earned, so neither the store nor the match may change.
    WatchVideo(/*closeAfter=*/2);
    tw.StepSeconds(1);
  }
  EXPECT_EQ(DataScript::Instance->GetCoin(), 0);
  EXPECT_EQ(match->coin, 35);
}

TEST_F(AdManager, RewardButtonWaits30SecondsAfterAFreeCoinVideoInAnyTimeZone) {
  struct Case { int offsetAtShow; int offsetAfter; };
  // Offsets are in seconds and include a change of zone during the wait. The last row moves local
  // time back by 20 hours, which would upset any interval measured in local time.
  Case cases[] = {{0, 0}, {-12 * 3600, -12 * 3600}, {14 * 3600, 14 * 3600}, {19800, 19800}, {3600, 7200}, {36000, -36000}};
  AdmobManager* m = Boot();
  int64_t t = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offsetAtShow) + " then " + std::to_string(c.offsetAfter));
    At(t, c.offsetAtShow);
    ASSERT_TRUE(m->CheckTimeToShowRewardButton());
    m->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
    m->ShowRewardVideoResetTime();
    // The clock is already far enough ahead here, so the refusal must come from the missing video.
    // It is turned back afterwards.
    At(t + 31, c.offsetAfter);
    EXPECT_FALSE(m->CheckTimeToShowRewardButton()) << "no video is loaded while one is up";
    At(t, c.offsetAfter);
    tw.StepSeconds(6);
    tw.PressKey(platform::Key::Back);
    tw.StepSeconds(1);
    ASSERT_TRUE(m->HasLoadVideo());
    // Exactly 30 seconds is still refused, matching the limit used for full-screen ads.
    for (int64_t after : {0, 29, 30}) {
      At(t + after, c.offsetAfter);
      EXPECT_FALSE(m->CheckTimeToShowRewardButton()) << after << " s after";
    }
    At(t + 31, c.offsetAfter);
    EXPECT_TRUE(m->CheckTimeToShowRewardButton());
    // Starts the next row long after this one's interval has run out.
    t += 1000;
  }
}

TEST_F(AdManager, ShowRewardVideoLeavesTheFreeCoinClockAlone) {
  AdmobManager* m = Boot();
  m->ShowRewardVideo();
  tw.PressKey(platform::Key::Back);
  tw.StepSeconds(1);
  // The clock still stands near the start, so the button could not be allowed if this video had
  // begun the interval.
  EXPECT_TRUE(m->CheckTimeToShowRewardButton());
}

TEST_F(AdManager, BannerFollowsTheGameStateAndTheTutorial) {
  AdmobManager* m = Boot();
  EXPECT_TRUE(ads.AnyBannerVisible()) << "a banner that loads in the menu shows at once";
  struct Case { const char* where; GameState state; bool tutorial; bool visible; };
  Case cases[] = {{"playing", GameState::Playing, false, false},
                  {"paused", GameState::Paused, false, true},
                  {"game over", GameState::GameOver, false, true},
                  {"menu", GameState::NullState, false, true},
                  {"tutorial", GameState::NullState, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    platform::SceneObject* controller = nullptr;
    if (c.state != GameState::NullState) {
      test::MatchStandIn* match = StartMatch();
      match->GSM.SetGameState(c.state);
      controller = &match->GetObject();
    } else if (c.tutorial) {
      controller = &tw.Create("Tutorial")->AddComponent<test::TutorialStandIn>()->GetObject();
    }
    // Hidden first, so what is visible afterwards is the work of ShowBanner and not left over from
    // the previous row.
    m->HideBanner();
    EXPECT_FALSE(ads.AnyBannerVisible());
    m->ShowBanner();
    EXPECT_EQ(ads.AnyBannerVisible(), c.visible);
    // The menu row has no controller, and its null pointer must not be passed on.
    if (controller) tw.World().Destroy(controller);
    tw.Step();
  }
  EXPECT_EQ(Requests(AdFormat::Banner), 1) << "a loaded banner is shown, not requested again";
}

TEST_F(AdManager, BannerLoadedDuringPlayStaysHidden) {
  ads.SetConfig({0.5f, 1, false, 5});
  At(0);
  tw.Create("Data")->AddComponent<DataScript>();
  // Started before the ad manager, so the first banner arrives while the match is already there.
  StartMatch();
  tw.Create("Ads")->AddComponent<AdmobManager>();
  tw.StepSeconds(1);
  // Tells a banner that loaded and is kept hidden from one that failed to load.
  EXPECT_TRUE(AdmobManager::Instance->HasBanner());
  EXPECT_FALSE(ads.AnyBannerVisible());
}

TEST_F(AdManager, FailedBannerIsRequestedAgainAtTheNextShowBanner) {
  ads.SetConfig({0.5f, 0, false, 5});
  AdmobManager* m = Boot();
  EXPECT_EQ(Requests(AdFormat::Banner), 1);
  // A failed load leaves no banner, so showing one has to ask again.
  m->ShowBanner();  // requested again; the retry fails too
  tw.StepSeconds(1);
  EXPECT_EQ(Requests(AdFormat::Banner), 2);
  ads.SetConfig({0.5f, 1, false, 5});
  m->ShowBanner();
  m->ShowBanner();  // already requesting: no second request
  EXPECT_EQ(Requests(AdFormat::Banner), 3);
  tw.StepSeconds(1);
  EXPECT_TRUE(ads.AnyBannerVisible());
}

TEST_F(AdManager, CopyBroughtByAReloadRequestsNothingAndDestroysItself) {
  std::string scene = ::testing::TempDir() + "/ads_first_scene.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // scene is loaded from it.
  std::ofstream(scene) << R"({"objects": [
      {"name": "Data", "components": [{"type": "DataScript"}]},
      {"name": "Ads", "components": [{"type": "AdmobManager", "rewardValue": 30}]}]})";
  At(0);
  tw.LoadScene(scene);
  AdmobManager* first = AdmobManager::Instance.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rewardValue, 30);
  tw.StepSeconds(1);
  size_t requests = ads.Requests().size();
  // One request each for the banner, the full-screen ad and the rewarded video.
  EXPECT_EQ(requests, 3u);
  // The second load brings new copies of both services beside the ones that survived.
  tw.LoadScene(scene);
  tw.StepSeconds(1);
  EXPECT_EQ(AdmobManager::Instance.Get(), first);
  EXPECT_EQ(ads.Requests().size(), requests);
  int managers = 0;
  // The surviving manager is a root object, so counting roots is enough to find a leftover copy.
  for (auto* r : tw.World().Roots())
    if (r->GetComponent<AdmobManager>()) ++managers;
  EXPECT_EQ(managers, 1);
  EXPECT_TRUE(ads.AnyBannerVisible()) << "the copy took nothing of the first manager's";
  EXPECT_TRUE(first->HasLoadVideo());
}

TEST_F(AdManager, EveryRequestOfASessionAsksForNonPersonalisedAdsOnTheDecodedUnits) {
  tw.LoadScene("match");
  AdmobManager* m = Boot();
  At(31);
  // At 31 seconds the ad is really shown, and closing it causes the second full-screen request.
  Exit(TypeActionWhenCloseFullAds::REPLAY);
  m->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
  WatchVideo();
  // With the banner gone, the next ShowBanner has to request one instead of showing the old one.
  m->DestroyBanner();
  m->ShowBanner();
  tw.StepSeconds(1);
  // At start three; a new full-screen ad after the shown one closed; a new video after the
  // watched one; a new banner after the old one was destroyed.
  ASSERT_EQ(ads.Requests().size(), 6u);
  const std::map<AdFormat, std::string> units = {{AdFormat::Banner, "house/strikebar/banner-bottom"},
                                                 {AdFormat::Interstitial, "house/strikebar/full-screen"},
                                                 {AdFormat::RewardedVideo, "house/strikebar/rewarded-video"}};
  for (const auto& r : ads.Requests()) {
    EXPECT_EQ(r.extras, (platform::AdExtras{{"npa", "1"}})) << platform::AdFormatName(r.format);
    EXPECT_EQ(r.adUnitId, units.at(r.format));
  }
}

TEST_F(AdManager, UnitIdThatDoesNotDecodeSkipsItsRequestWithALogLine) {
  struct Case { const char* key; AdFormat format; const char* what; };
  Case cases[] = {{"adBannerUnitId", AdFormat::Banner, "banner"},
                  {"adInterstitialUnitId", AdFormat::Interstitial, "full-screen ad"},
                  {"adRewardedUnitId", AdFormat::RewardedVideo, "rewarded video"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A fresh world for each row, so the request count and the manager start from nothing.
    test::TestWorld world;
    platform::Settings s;
    s.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    // The asterisk is outside the base64 alphabet, so decoding this value has to fail.
    ASSERT_TRUE(s.Set(c.key, "not*base64"));
    platform::Settings::Use(&s);
    auto& system = *world.World().GetSystem<platform::AdSystem>();
    world.Create("Data")->AddComponent<DataScript>();
    world.Create("Ads")->AddComponent<AdmobManager>();
    world.StepSeconds(1);
    EXPECT_TRUE(platform::Log::Contains(std::string("the ") + c.what + " unit id does not decode; request skipped"));
    // One bad id must not hold back the other two requests.
    ASSERT_EQ(system.Requests().size(), 2u);
    for (const auto& r : system.Requests()) EXPECT_NE(r.format, c.format);
    // Points back to the fixture's settings before the local ones go out of scope.
    platform::Settings::Use(&settings);
  }
}

}  // namespace
