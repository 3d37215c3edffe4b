// Pacing, close action, reward modes and banner rules on top of the local ad provider.
#include "ads/AdmobManager.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "ads/TutorialHooks.h"
#include "common/MatchHooks.h"
#include "data/DataScript.h"
#include "data/Encryptor.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Settings.h"

namespace game {

using platform::Log;

// Set by the first manager created. A later copy finds it filled and destroys its own object, so
// one manager makes all the ad requests.
platform::Ref<AdmobManager> AdmobManager::Instance;

namespace {
// Every request asks for non-personalised ads.
platform::AdRequest NewRequest() { return platform::AdRequest().AddExtra("npa", "1"); }
}  // namespace

AdmobManager::AdmobManager() = default;
AdmobManager::~AdmobManager() = default;

void AdmobManager::Describe(platform::ClassInfo<AdmobManager>& c) {
  c.Field("rewardValue", &AdmobManager::rewardValue);
  c.Operation("RequestBanner", &AdmobManager::RequestBanner);
  c.Operation("ShowBanner", &AdmobManager::ShowBanner);
  c.Operation("HideBanner", &AdmobManager::HideBanner);
  c.Operation("DestroyBanner", &AdmobManager::DestroyBanner);
  c.Operation("RequestInterstitial", &AdmobManager::RequestInterstitial);
  c.Operation("ShowFullBanner", &AdmobManager::ShowFullBanner);
  c.Operation("CheckTimeToShowFullBanner", &AdmobManager::CheckTimeToShowFullBanner);
  c.Operation("ProcessWhenCloseFullAds", &AdmobManager::ProcessWhenCloseFullAds);
  c.Operation("RequestRewardBasedVideo", &AdmobManager::RequestRewardBasedVideo);
  c.Operation("ShowRewardVideo", &AdmobManager::ShowRewardVideo);
  c.Operation("ShowRewardVideoResetTime", &AdmobManager::ShowRewardVideoResetTime);
  // RequestRewardBasedVideo and the failure handler stop and start this routine by its name as
  // text, so all these strings must stay the same.
  c.Routine("RetryRewardBasedVideo", &AdmobManager::RetryRewardBasedVideo);
}

void AdmobManager::OnCreate() {
  // Pacing counts from creation, so the first full-screen ad also waits out PACING_MS.
  lastTime = UtcNow();
  if (!Instance) {
    Instance = this;
    GetWorld().DontDestroyOnLoad(&Object());
    const platform::Settings& s = platform::Settings::Current();
    bannerId = s.GetString("adBannerUnitId");
    fullAdsId = s.GetString("adInterstitialUnitId");
    rewardAdsId = s.GetString("adRewardedUnitId");
    fbUrl = s.GetString("socialPageUrl");
    // AdsOff asks the data store, which has to exist by now; without it a player who bought ad
    // removal would still get these two requests.
    if (!AdsOff()) {
      RequestBanner();
      RequestInterstitial();
    }
    // Outside the check above: bought ad removal stops the banner and the full-screen ad, while
    // rewarded videos stay on offer.
    RequestRewardBasedVideo();
  } else if (Instance.Get() != this) {
    // The copy each later load of the first scene brings; only the first manager requests ads.
    GetWorld().Destroy(&Object());
  }
}

void AdmobManager::OnDestroyed() {
  DestroyBanner();
  interstitial.reset();
  // The provider is shared, not owned, so it must stop calling this object. A surplus copy never
  // added its handlers and skips this.
  if (rewardVideoHandlerset && rewardBasedVideo) {
    rewardBasedVideo->OnAdStarted.Remove(this, &AdmobManager::HandleRewardBasedVideoStarted);
    rewardBasedVideo->OnAdRewarded.Remove(this, &AdmobManager::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->OnAdClosed.Remove(this, &AdmobManager::HandleRewardBasedVideoClosed);
    rewardBasedVideo->OnAdLoaded.Remove(this, &AdmobManager::HandleRewardBasedVideoLoaded);
    rewardBasedVideo->OnAdFailedToLoad.Remove(this, &AdmobManager::HandleRewardBasedVideoFailedToLoad);
  }
}

// ---------------------------------------------------------------- banner

void AdmobManager::RequestBanner() {
  // One banner at a time: a request under way or a loaded banner makes a further call do nothing,
  // so ShowBanner can call this freely.
  if (AdsOff() || isRequestingBanner || hasLoadBanner) return;
  std::string unit = DecodeUnit(bannerId, "banner");
  if (unit.empty()) return;
  isRequestingBanner = true;
  bannerView = std::make_unique<platform::BannerView>(unit, platform::AdSize::Banner, platform::AdPosition::Bottom);
  // Handlers go on before LoadAd, so a result that arrives during that call is not missed.
  bannerView->OnAdLoaded.Add(this, &AdmobManager::HandleOnBannerLoaded);
  bannerView->OnAdFailedToLoad.Add(this, &AdmobManager::HandleOnBannerLoadFailed);
  bannerView->LoadAd(NewRequest());
}

void AdmobManager::HandleOnBannerLoaded() {
  // Must be set before ShowBanner, which would otherwise take its request branch and show nothing.
  hasLoadBanner = true;
  ShowBanner();
}

// Lets the next ShowBanner or RequestBanner try again; unlike the rewarded video, a failed banner
// has no timed retry.
void AdmobManager::HandleOnBannerLoadFailed(const std::string&) { isRequestingBanner = false; }

// Shows the banner if nothing forbids it. With none loaded it only asks for one, and
// HandleOnBannerLoaded comes back here, so the holds and the match state are judged when the
// banner arrives, not when it was asked for.
void AdmobManager::ShowBanner() {
  if (AdsOff()) return;
  if (!hasLoadBanner || !bannerView) {
    RequestBanner();
    return;
  }
  if (bannerHolds > 0) return;
  // During a match the banner may come up only outside the Playing state; with no match, only
  // while no tutorial is alive.
  if (MatchHooks* match = MatchHooks::Live()) {
    if (match->MatchState() != GameState::Playing) bannerView->Show();
  } else if (!TutorialHooks::Alive()) {
    bannerView->Show();
  }
}

// Hides the banner once; a later load or ShowBanner can bring it back. HoldBannerDown is the call
// that keeps it down.
void AdmobManager::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// Holds are counted, so several callers can overlap. With two holds, the first ReleaseBanner
// leaves 1 and shows nothing; the second leaves 0 and calls ShowBanner. Each hold needs its own
// release.
void AdmobManager::HoldBannerDown() {
  ++bannerHolds;
  HideBanner();
}

void AdmobManager::ReleaseBanner() {
  // A release without a hold is ignored, so the count never goes below zero and cannot cancel a
  // later hold.
  if (bannerHolds == 0) return;
  if (--bannerHolds == 0) ShowBanner();
}

void AdmobManager::DestroyBanner() {
  // Back to no banner at all, so a later ShowBanner requests a new one.
  bannerView.reset();
  // Both flags must drop with the view, since RequestBanner returns early while either is set.
  hasLoadBanner = false;
  isRequestingBanner = false;
}

// ---------------------------------------------------------------- full-screen ad

void AdmobManager::RequestInterstitial() {
  if (AdsOff()) return;
  std::string unit = DecodeUnit(fullAdsId, "full-screen ad");
  if (unit.empty()) return;
  interstitial = std::make_unique<platform::InterstitialAd>(unit);
  interstitial->OnAdClosed.Add(this, &AdmobManager::HandleOnFullAdsClose);
  interstitial->LoadAd(NewRequest());
}

void AdmobManager::ShowFullBanner() {
  if (AdsOff()) return;
  if (HasLoadedInterstitial()) interstitial->Show();
  else RequestInterstitial();
}

void AdmobManager::CheckTimeToShowFullBanner() {
  // The close action runs exactly once per check: here, unless an ad goes up and its closed
  // handler runs it.
  bool done = false;
  // With no ad to wait for, the close action runs at once, and the request prepares an ad for a
  // later check.
  if (AdsOff() || !HasLoadedInterstitial()) {
    RequestInterstitial();
    ProcessWhenCloseFullAds();
    done = true;
  }
  int64_t now = UtcNow();
  if (ElapsedMs(lastTime, now) > PACING_MS) {
    lastTime = now;
    ShowFullBanner();
  }
  // Read after ShowFullBanner: if an ad is now up, the action is left to HandleOnFullAdsClose, so
  // the scene does not change beneath it.
  bool adUp = interstitial && interstitial->IsShowing();
  if (!done && !adUp) ProcessWhenCloseFullAds();
}

// Runs for an ad shown directly by ShowFullBanner too, so currentTypeActionWhenCloseAds must be
// right before any ad goes up.
void AdmobManager::HandleOnFullAdsClose() {
  RequestInterstitial();  // replaces the ad that is closing; nothing of it is used after this
  ProcessWhenCloseFullAds();
}

void AdmobManager::ProcessWhenCloseFullAds() {
  switch (currentTypeActionWhenCloseAds) {
    case TypeActionWhenCloseFullAds::QUIT:
      platform::SceneManager::LoadScene(0);
      break;
    case TypeActionWhenCloseFullAds::REPLAY: {
      int index = platform::SceneManager::ActiveSceneIndex();
      // A negative index means the active scene has no place in the build list, so it is reloaded
      // by name.
      if (index >= 0) platform::SceneManager::LoadScene(index);
      else platform::SceneManager::LoadScene(platform::SceneManager::ActiveSceneName());
      break;
    }
  }
}

bool AdmobManager::HasLoadedInterstitial() const { return interstitial && interstitial->IsLoaded(); }

// ---------------------------------------------------------------- rewarded video

void AdmobManager::RequestRewardBasedVideo() {
  rewardBasedVideo = platform::RewardBasedVideoAd::Instance();
  if (!rewardBasedVideo) {
    Log::Warning("AdmobManager: no rewarded-video provider in this world");
    return;
  }
  // This method runs again after every closed video and retry. Adding the handlers each time would
  // pay one reward several times over.
  if (!rewardVideoHandlerset) {
    rewardBasedVideo->OnAdStarted.Add(this, &AdmobManager::HandleRewardBasedVideoStarted);
    rewardBasedVideo->OnAdRewarded.Add(this, &AdmobManager::HandleRewardBasedVideoRewarded);
    rewardBasedVideo->OnAdClosed.Add(this, &AdmobManager::HandleRewardBasedVideoClosed);
    rewardBasedVideo->OnAdLoaded.Add(this, &AdmobManager::HandleRewardBasedVideoLoaded);
    rewardBasedVideo->OnAdFailedToLoad.Add(this, &AdmobManager::HandleRewardBasedVideoFailedToLoad);
    rewardVideoHandlerset = true;
  }
  StopRoutine("RetryRewardBasedVideo");  // this request takes the place of a pending retry
  std::string unit = DecodeUnit(rewardAdsId, "rewarded video");
  if (!unit.empty()) rewardBasedVideo->LoadAd(NewRequest(), unit);
}

void AdmobManager::ShowRewardVideo() {
  if (HasLoadVideo()) rewardBasedVideo->Show();
}

// Also restarts the wait that CheckTimeToShowRewardButton measures; ShowRewardVideo leaves it
// alone.
void AdmobManager::ShowRewardVideoResetTime() {
  if (rewardBasedVideo) rewardBasedVideo->Show();
  lastVideoTime = UtcNow();
}

bool AdmobManager::HasLoadVideo() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

bool AdmobManager::CheckTimeToShowRewardButton() const {
  return HasLoadVideo() && ElapsedMs(lastVideoTime, UtcNow()) > PACING_MS;
}

void AdmobManager::HandleRewardBasedVideoStarted() {}

void AdmobManager::HandleRewardBasedVideoRewarded(const platform::AdReward&) {
  // The service's own amount is not used: the mode decides.
  switch (currentRewardVideoMode) {
    // ADDCOIN pays into the stored coins, while DOUBLE_COIN changes only the running match's
    // total.
    case MODE_ADDCOIN: PayCoins(rewardValue); break;
    case MODE_DOUBLE_COIN: DoubleMatchCoin(); break;
    default: break;  // MODE_TRY_CHAR and unknown modes pay nothing
  }
}

// A video is used up once shown, so the next is requested as soon as it closes.
void AdmobManager::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

void AdmobManager::HandleRewardBasedVideoLoaded() {
  // The next failure starts again from the shortest place in the table, its first entry.
  videoLoadFailures = 0;
  if (MatchHooks* match = MatchHooks::Live()) match->RewardVideoLoaded();
}

void AdmobManager::HandleRewardBasedVideoFailedToLoad(const std::string&) {
  ++videoLoadFailures;
  // Stopping first keeps a single retry pending, with the wait that fits the new failure count.
  StopRoutine("RetryRewardBasedVideo");
  StartRoutine("RetryRewardBasedVideo");
}

platform::Routine AdmobManager::RetryRewardBasedVideo() {
  constexpr int last = static_cast<int>(std::size(VIDEO_RETRY_SECONDS)) - 1;
  // The first failure gives index 0, the second index 1; once the table runs out, its last entry
  // repeats.
  float wait = VIDEO_RETRY_SECONDS[std::clamp(videoLoadFailures - 1, 0, last)];
  Log::Info("AdmobManager: the rewarded video did not load; asking again in " + std::to_string(static_cast<int>(wait)) + " s");
  co_await platform::WaitRealSeconds(wait);
  platform::RewardBasedVideoAd* video = rewardBasedVideo.Get();
  // Looked up after the wait, as another request may have loaded, begun or shown a video
  // meanwhile; asking again would disturb it.
  bool busy = video && (video->IsLoaded() || video->IsLoading() || video->IsShowing());
  if (!busy) RequestRewardBasedVideo();
}

void AdmobManager::PayCoins(int32_t amount) {
  if (DataScript* store = DataScript::Instance.Get()) store->AddCoin(amount);
  else Log::Warning("AdmobManager: no data store; the video's " + std::to_string(amount) + " coins are lost");
}

void AdmobManager::DoubleMatchCoin() {
  MatchHooks* match = MatchHooks::Live();
  if (!match) {
    Log::Warning("AdmobManager: no match to double the coins of");
    return;
  }
  // Doubled in 64 bits and then clamped: 1,500,000,000 coins become 3,000,000,000, which is stored
  // as 2,147,483,647 instead of wrapping to a negative number.
  int64_t doubled = static_cast<int64_t>(match->MatchCoin()) * 2;
  match->SetMatchCoin(static_cast<int32_t>(std::clamp<int64_t>(doubled, INT32_MIN, INT32_MAX)));
  match->RefreshMatchCoin();
}

// ---------------------------------------------------------------- helpers

bool AdmobManager::AdsOff() const {
  if (DataScript* store = DataScript::Instance.Get()) return store->HasBuyRemoveAds();
  // Callers ask often, so the missing store is logged once per manager.
  if (!warnedNoStore) {
    warnedNoStore = true;
    Log::Warning("AdmobManager: no data store before the ad manager; ads count as on");
  }
  return false;
}

// An empty result tells the caller to skip its request; `what` only names the ad in the warning.
std::string AdmobManager::DecodeUnit(const std::string& base64, const char* what) {
  std::string unit = Encryptor::DecodeFromBase64(base64);
  if (unit.empty())
    Log::Warning(std::string("AdmobManager: the ") + what + " unit id does not decode; request skipped");
  return unit;
}

int64_t AdmobManager::UtcNow() { return platform::Clock::UtcNowMillis(); }

double AdmobManager::ElapsedMs(int64_t from, int64_t to) {
  // In doubles: the earliest representable start would overflow an integer difference.
  return static_cast<double>(to) - static_cast<double>(from);
}

}  // namespace game
