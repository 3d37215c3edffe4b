// The local ad provider: load timing and outcomes, the shown ad's hold on input, the video's
// countdown and reward, and the ads' drawing, on a headless world.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdSystem.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/core/Random.h"
#include "platform/core/Script.h"
#include "platform/core/Time.h"
#include "platform/services/Settings.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Wraps any callable as a handler of the event, with the argument types taken from the event.
// Nothing removes the handler again, so whatever f captures by reference must live as long as the
// event can be raised.
template <class... A, class F>
void Listen(Event<A...>& event, F f) {
  typename Event<A...>::Handler h;
  h.call = std::function<void(A...)>(f);
  event.Add(h);
}

// Counts what the game's scripts would see of the input.
struct InputProbe : Script {
  int pointerDowns = 0, backs = 0;
  // Reads the input the way a game script does, so while an ad holds it both counts must stand
  // still.
  void OnFrame() override {
    if (Input::PointerDown()) ++pointerDowns;
    if (Input::KeyDown(Key::Back)) ++backs;
  }
};
// The comma expression drops what Register() returns and yields true, so the registration runs as
// the initialiser of a constant, before a test adds the component.
const bool INPUT_PROBE_REGISTERED = (Registry::Global().Register<InputProbe>("InputProbe"), true);

struct AdProvider : ::testing::Test {
  test::TestWorld tw;
  // Initialised from tw, so it has to stay declared after it.
  AdSystem& ads = *tw.World().GetSystem<AdSystem>();
  // Filled in the order the events are raised, so comparing the whole list checks order and number
  // as well as names.
  std::vector<std::string> events;

  void Configure(float delay, float fill = 1, bool fail = false, float countdown = 5) {
    ads.SetConfig({delay, fill, fail, countdown});
  }
  AdRequest Npa() { return AdRequest().AddExtra("npa", "1"); }
  void Track(Ad& ad, const std::string& name) {
    Listen(ad.OnAdLoaded, [this, name] { events.push_back(name + " loaded"); });
    Listen(ad.OnAdFailedToLoad, [this, name](const std::string& why) { events.push_back(name + " failed: " + why); });
  }
  void TrackVideo(RewardBasedVideoAd& v) {
    Track(v, "video");
    Listen(v.OnAdStarted, [this] { events.push_back("started"); });
    Listen(v.OnAdRewarded, [this](const AdReward&) { events.push_back("rewarded"); });
    Listen(v.OnAdClosed, [this] { events.push_back("closed"); });
  }
  Vec2 CloseButton() { return AdLayout::For(tw.Input().Width(), tw.Input().Height()).closeButton.center; }
  // Both Loaded helpers run a single frame, so they need Configure(0) first; with a longer delay
  // the load would still be pending.
  std::unique_ptr<InterstitialAd> LoadedInterstitial() {
    auto ad = std::make_unique<InterstitialAd>("unit/full");
    ad->LoadAd(Npa());
    tw.Step();
    EXPECT_TRUE(ad->IsLoaded());
    return ad;
  }
  // The rewarded video is one object owned by the ad system and handed out by reference, whereas
  // the caller owns each interstitial.
  RewardBasedVideoAd& LoadedVideo() {
    RewardBasedVideoAd& v = ads.RewardedVideo();
    v.LoadAd(Npa(), "unit/video");
    tw.Step();
    EXPECT_TRUE(v.IsLoaded());
    return v;
  }
};

TEST_F(AdProvider, LoadCompletesAfterTheDelayInALaterFrame) {
  for (float delay : {0.0f, 0.5f, 1.25f}) {
    SCOPED_TRACE(delay);
    events.clear();
    Configure(delay);
    BannerView banner("unit/banner", AdSize::Banner, AdPosition::Bottom);
    Track(banner, "banner");
    banner.LoadAd(Npa());
    EXPECT_TRUE(banner.IsLoading());
    // Even with a delay of 0 the result waits for a later frame, so a caller can finish its own
    // work after LoadAd() before a handler runs.
    EXPECT_TRUE(events.empty()) << "an event inside the request itself";
    if (delay > 0) {
      // Stops 0.05 s short of the delay, and the next step passes it by as much: for 0.5 s that is
      // 0.45 s with no event, then 0.55 s with one.
      tw.StepSeconds(delay - 0.05f);
      EXPECT_TRUE(events.empty());
      EXPECT_FALSE(banner.IsLoaded());
    }
    tw.StepSeconds(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"banner loaded"}));
    EXPECT_TRUE(banner.IsLoaded());
    // Thirty more frames show that the event is raised once, not in each frame the ad stays
    // loaded.
    tw.Step(30);
    EXPECT_EQ(events.size(), 1u);
  }
}

TEST_F(AdProvider, LoadsRunInRealTimeWhileTheGameIsPaused) {
  Configure(0.5f);
  // At scale 0 game time stands still, so a load timed by it would never finish.
  Time::SetScale(0);
  InterstitialAd ad("unit/full");
  ad.LoadAd(Npa());
  tw.StepSeconds(0.6f);
  EXPECT_TRUE(ad.IsLoaded());
}

TEST_F(AdProvider, FailedLoadsNameTheirReason) {
  struct Case { float fill; bool fail; const char* unit; const char* reason; };
  // Each case sets one cause only, so the reason in the event can be traced to it: no fill, the
  // forced failure, or an empty unit name.
  Case cases[] = {{0, false, "unit/full", "no fill"},
                  {1, true, "unit/full", "failure forced by the settings"},
                  {1, false, "", "no ad unit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    events.clear();
    Configure(0, c.fill, c.fail);
    InterstitialAd ad(c.unit);
    Track(ad, "ad");
    ad.LoadAd(Npa());
    tw.Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{std::string("ad failed: ") + c.reason}));
    EXPECT_FALSE(ad.IsLoaded());
    // Showing an ad whose load failed must leave the screen free.
    ad.Show();
    EXPECT_EQ(ads.Overlay(), nullptr);
  }
}

TEST_F(AdProvider, PartialFillIsSeededAndLeavesTheGamesRandomNumbersAlone) {
  // Seeds the fill again on every call, so the pattern of 200 loads depends on the seed alone.
  auto fills = [this](uint64_t seed) {
    Configure(0, 0.5f);
    ads.SeedFill(seed);
    std::string pattern;
    InterstitialAd ad("unit/full");
    for (int i = 0; i < 200; ++i) {
      ad.LoadAd(Npa());
      tw.Step();
      pattern += ad.IsLoaded() ? '1' : '0';
    }
    return pattern;
  };
  // Takes the second number after seed 9 as the reference. The loads are then run between the
  // first and second draw; had they drawn from Random, the second number would differ.
  Random::Seed(9);
  Random::Value();
  float expected = Random::Value();
  Random::Seed(9);
  Random::Value();
  std::string first = fills(7);
  EXPECT_EQ(Random::Value(), expected);
  EXPECT_EQ(fills(7), first);
  auto ones = std::count(first.begin(), first.end(), '1');
  // Half of 200 is 100, and the limits lie 40 to either side, more than five standard deviations
  // of about 7.
  EXPECT_GT(ones, 60);
  EXPECT_LT(ones, 140);
}

TEST_F(AdProvider, EveryLoadIsRecordedWithItsUnitAndExtras) {
  Configure(0);
  BannerView banner("unit/banner", AdSize::Banner, AdPosition::Bottom);
  banner.LoadAd(Npa());
  ads.RewardedVideo().LoadAd(AdRequest().AddExtra("npa", "1").AddExtra("k", "v"), "unit/video");
  // No frame has run yet: a request is recorded when it is made, not when its load ends.
  ASSERT_EQ(ads.Requests().size(), 2u);
  EXPECT_EQ(ads.Requests()[0].format, AdFormat::Banner);
  EXPECT_EQ(ads.Requests()[0].adUnitId, "unit/banner");
  EXPECT_EQ(ads.Requests()[0].extras, (AdExtras{{"npa", "1"}}));
  EXPECT_EQ(ads.Requests()[1].format, AdFormat::RewardedVideo);
  EXPECT_EQ(ads.Requests()[1].adUnitId, "unit/video");
  // "npa" was added first; the order of adding does not matter here.
  EXPECT_EQ(ads.Requests()[1].extras, (AdExtras{{"k", "v"}, {"npa", "1"}}));
}

TEST_F(AdProvider, ShownAdHoldsTheInputUntilTheFrameAfterItCloses) {
  Configure(0);
  struct Way { const char* name; std::function<void()> close; };
  Way ways[] = {{"close button", [this] { tw.Tap(CloseButton()); }},
                {"back key", [this] { tw.PressKey(Key::Back); }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // A new probe for each way, so its counts start at zero.
    auto* probe = tw.Create(std::string("Probe ") + way.name)->AddComponent<InputProbe>();
    auto ad = LoadedInterstitial();
    int closed = 0;
    Listen(ad->OnAdClosed, [&closed] { ++closed; });
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    EXPECT_TRUE(tw.Input().Captured());
    tw.Tap({100, 100});  // on the card's backdrop, not the button
    tw.Step(2);
    EXPECT_TRUE(ad->IsShowing());
    way.close();
    // Releasing takes two frames: in this one the ad closes but still holds the input, so the tap
    // or key that closed it is not seen by the game; in the next one the hold ends.
    tw.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ad->IsShowing());
    EXPECT_TRUE(tw.Input().Captured()) << "the closing input must not reach the game";
    tw.Step();
    EXPECT_FALSE(tw.Input().Captured());
    EXPECT_EQ(probe->pointerDowns + probe->backs, 0);
    // The same point that the ad swallowed now reaches the probe, which also shows that the zero
    // above was not a deaf probe.
    tw.Tap({100, 100});
    tw.Step();
    EXPECT_EQ(probe->pointerDowns, 1);
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(AdProvider, OnlyOneAdCoversTheScreenAndAnUnloadedOneIsRefused) {
  Configure(0);
  InterstitialAd notLoaded("unit/full");
  notLoaded.Show();
  EXPECT_EQ(ads.Overlay(), nullptr);
  EXPECT_TRUE(tw.LogContains("shown before it loaded"));
  auto ad = LoadedInterstitial();
  RewardBasedVideoAd& video = LoadedVideo();
  ad->Show();
  video.Show();
  // The first ad shown keeps the screen; the video was loaded, so it is refused only because the
  // place is taken.
  EXPECT_EQ(ads.Overlay(), ad.get());
  EXPECT_FALSE(video.IsShowing());
  EXPECT_TRUE(video.IsLoaded()) << "a refused show keeps the video for later";
}

TEST_F(AdProvider, DestroyingAShownAdFreesTheScreenWithoutAClosedEvent) {
  Configure(0);
  auto ad = LoadedInterstitial();
  int closed = 0;
  Listen(ad->OnAdClosed, [&closed] { ++closed; });
  ad->Show();
  // Destroys the ad while it covers the screen; the system must let go of its pointer at once, and
  // of the input by the next frame.
  ad.reset();
  EXPECT_EQ(ads.Overlay(), nullptr);
  tw.Step();
  EXPECT_FALSE(tw.Input().Captured());
  EXPECT_EQ(closed, 0);
}

TEST_F(AdProvider, HandlersMayDestroyTheAdThatRaisedTheEvent) {
  Configure(0);
  auto banner = std::make_unique<BannerView>("unit/banner", AdSize::Banner, AdPosition::Bottom);
  auto other = std::make_unique<BannerView>("unit/banner2", AdSize::Banner, AdPosition::Bottom);
  // Both banners are due in the same frame, so the handler removes the ad whose event is running
  // and another still waiting for its turn; delivery must cope with both.
  Listen(banner->OnAdLoaded, [&] { banner.reset(); other.reset(); });
  banner->LoadAd(Npa());
  other->LoadAd(Npa());
  tw.Step();
  EXPECT_EQ(banner, nullptr);

  auto ad = LoadedInterstitial();
  // Replaces the closed ad from inside its own event. Two frames follow, one for the close and one
  // for the new ad's load, and the variable then holds the new ad.
  Listen(ad->OnAdClosed, [&] { ad = std::make_unique<InterstitialAd>("unit/next"); ad->LoadAd(Npa()); });
  ad->Show();
  tw.PressKey(Key::Back);
  tw.Step(2);
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdProvider, VideoPaysOnlyWhenWatchedToTheEnd) {
  Configure(0, 1, false, 5);
  RewardBasedVideoAd& video = LoadedVideo();
  // Tracking starts after the load, so the list does not open with "video loaded".
  TrackVideo(video);
  video.Show();
  EXPECT_TRUE(events.empty()) << "started comes in the next frame";
  tw.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"started"}));
  Time::SetScale(0);  // a video at game over: the countdown is real time
  tw.StepSeconds(4.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"started"}));
  // 4.5 s was short of the countdown of 5; another 0.6 s makes 5.1 and brings the reward.
  tw.StepSeconds(0.6f);
  EXPECT_EQ(events, (std::vector<std::string>{"started", "rewarded"}));
  EXPECT_TRUE(video.IsShowing()) << "the viewer closes it after the reward";
  tw.Tap(CloseButton());
  tw.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"started", "rewarded", "closed"}));
}

TEST_F(AdProvider, VideoClosedEarlyPaysNothing) {
  Configure(0, 1, false, 5);
  RewardBasedVideoAd& video = LoadedVideo();
  TrackVideo(video);
  video.Show();
  tw.StepSeconds(2);
  EXPECT_TRUE(tw.Input().Captured());
  tw.Tap(CloseButton());
  tw.Step();
  // 2 s watched and 6 more make 8, past the countdown of 5, so a countdown that ran on after the
  // close would show up as a reward.
  tw.StepSeconds(6);
  EXPECT_EQ(events, (std::vector<std::string>{"started", "closed"}));
  EXPECT_FALSE(tw.Input().Captured());
  EXPECT_FALSE(video.IsLoaded());
}

TEST_F(AdProvider, BannerIsDrawnAtTheBottomOnlyWhileLoadedAndShown) {
  Configure(0);
  DrawList list;
  // Builds the list afresh on each call, so the number is what would be drawn now.
  auto count = [&] {
    list.Clear();
    ads.AppendDrawCommands(list);
    return list.commands.size();
  };
  BannerView banner("unit/banner", AdSize::Banner, AdPosition::Bottom);
  // Shown before it is even requested: the wish is kept, and the banner appears once its load is
  // done.
  banner.Show();
  banner.LoadAd(Npa());
  EXPECT_EQ(count(), 0u);
  tw.Step();
  ASSERT_GT(count(), 0u);
  // A reference into the list, so it must not be used after the next count(), which clears it.
  const DrawCommand& strip = list.commands[0];
  EXPECT_EQ(strip.sprite, "box");
  // The centre less half the height is the lower edge, which must lie on y = 0, the bottom of the
  // screen.
  EXPECT_FLOAT_EQ(strip.center.y - strip.size.y / 2, 0);
  EXPECT_LE(strip.size.x, static_cast<float>(list.width));
  EXPECT_TRUE(ads.AnyBannerVisible());
  banner.Hide();
  EXPECT_EQ(count(), 0u);
  banner.Show();
  banner.Destroy();
  EXPECT_EQ(count(), 0u);
}

TEST_F(AdProvider, FullScreenCardIsDrawnLastWithItsCloseButtonWhereTheTapIsRead) {
  Configure(0, 1, false, 5);
  BannerView banner("unit/banner", AdSize::Banner, AdPosition::Bottom);
  banner.LoadAd(Npa());
  banner.Show();
  RewardBasedVideoAd& video = LoadedVideo();
  video.Show();
  tw.Step();
  DrawList list;
  ads.AppendDrawCommands(list);
  ASSERT_FALSE(list.commands.empty());
  EXPECT_EQ(list.commands[0].center.y - list.commands[0].size.y / 2, 0) << "banner first, under the card";
  bool closeText = false, countdown = false;
  for (const DrawCommand& c : list.commands) {
    if (c.kind != DrawCommand::Kind::Text) continue;
    // Tests the drawn X against the same layout that CloseButton() takes its tap point from, so
    // picture and touch area cannot drift apart.
    if (c.text == "X") closeText = AdLayout::For(list.width, list.height).closeButton.Contains(c.center);
    if (c.text == "Reward in 5 s") countdown = true;
  }
  EXPECT_TRUE(closeText);
  EXPECT_TRUE(countdown);
}

TEST_F(AdProvider, SettingsGiveTheDefaultsAndOutOfRangeValuesAreBroughtIn) {
  Settings s;
  s.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
  AdConfig shipped = AdConfig::FromSettings(s);
  EXPECT_FLOAT_EQ(shipped.loadDelay, 0.5f);
  EXPECT_FLOAT_EQ(shipped.fillRate, 1.0f);
  EXPECT_FALSE(shipped.forceFailure);
  EXPECT_FLOAT_EQ(shipped.videoCountdown, 5.0f);
  // Settings takes the odd values as they are; FromSettings() brings them into range, 1.5 to 1 and
  // -2 to 0, and logs the name of each setting it changed.
  ASSERT_TRUE(s.Set("adFillRate", 1.5) && s.Set("adLoadDelay", -2) && s.Set("adForceFailure", true));
  AdConfig c = AdConfig::FromSettings(s);
  EXPECT_FLOAT_EQ(c.fillRate, 1.0f);
  EXPECT_FLOAT_EQ(c.loadDelay, 0.0f);
  EXPECT_TRUE(c.forceFailure);
  EXPECT_TRUE(tw.LogContains("adFillRate"));
  EXPECT_TRUE(tw.LogContains("adLoadDelay"));
}

// Without the fixture, whose world would last as long as the test. The inner block ends the world
// while the banner's load is still pending.
TEST(AdProviderLifetime, AnAdThatOutlivesItsWorldIsInert) {
  std::unique_ptr<BannerView> banner;
  {
    test::TestWorld tw;
    banner = std::make_unique<BannerView>("unit/banner", AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd(AdRequest());
  }
  // From here on the ad system is gone, so loading, showing and destroying the banner must all do
  // without it.
  banner->LoadAd(AdRequest());
  banner->Show();
  EXPECT_FALSE(banner->IsVisible());
  banner.reset();
}

}  // namespace
