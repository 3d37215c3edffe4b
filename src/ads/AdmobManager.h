// The game's one gateway to the advertising service: when the banner, the full-screen ad and the
// rewarded video may appear, what closing a full-screen ad leads to, and what a watched video
// pays. Lives for the whole run as the shared instance.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/core/Script.h"

namespace platform {
class BannerView;
class InterstitialAd;
}  // namespace platform

namespace game {

enum class TypeActionWhenCloseFullAds : int32_t { QUIT = 0, REPLAY = 1 };

class AdmobManager : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<AdmobManager>& c);
  static platform::Ref<AdmobManager> Instance;

  static constexpr int32_t MODE_ADDCOIN = 1;
  static constexpr int32_t MODE_TRY_CHAR = 2;
  static constexpr int32_t MODE_DOUBLE_COIN = 3;
  // At most one full-screen ad, and one free-coin video, per this much UTC time.
  static constexpr double PACING_MS = 30000;
  // A rewarded video that failed to load is asked for again after these real seconds, the
  // last one repeating, so the offers that need a video come back without a restart.
  static constexpr float VIDEO_RETRY_SECONDS[] = {5, 10, 30};

  AdmobManager();
  ~AdmobManager() override;

  int32_t currentRewardVideoMode = 0;
  int32_t rewardValue = 0;  // scene data
  TypeActionWhenCloseFullAds currentTypeActionWhenCloseAds = TypeActionWhenCloseFullAds::QUIT;
  std::string fbUrl;        // setting socialPageUrl
  platform::Ref<platform::RewardBasedVideoAd> rewardBasedVideo;

  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  bool HasBanner() const { return static_cast<bool>(bannerView); }
  // A panel that reaches the bottom of the screen holds the banner down while it is open; the
  // banner comes back when the last hold ends (and stays down while held, even if it loads).
  void HoldBannerDown();
  void ReleaseBanner();

  void RequestInterstitial();
  void ShowFullBanner();
  void CheckTimeToShowFullBanner();
  void ProcessWhenCloseFullAds();

  void RequestRewardBasedVideo();
  void ShowRewardVideo();
  void ShowRewardVideoResetTime();
  bool HasLoadVideo() const;
  bool CheckTimeToShowRewardButton() const;

  void HandleOnBannerLoaded();
  void HandleOnBannerLoadFailed(const std::string& message);
  void HandleOnFullAdsClose();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const platform::AdReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  // Waits in real time, since game time stands still at game over, where the offer waits.
  platform::Routine RetryRewardBasedVideo();

  void OnCreate() override;
  void OnDestroyed() override;

 private:
  bool AdsOff() const;
  bool HasLoadedInterstitial() const;
  void DoubleMatchCoin();
  void PayCoins(int32_t amount);
  // The decoded identifier, or "" (with a log line) when the stored text does not decode.
  static std::string DecodeUnit(const std::string& base64, const char* what);
  static int64_t UtcNow();  // milliseconds
  static double ElapsedMs(int64_t from, int64_t to);

  std::string bannerId, fullAdsId, rewardAdsId;  // Base64 of the ad unit identifiers
  int64_t lastTime = 0;                          // UTC milliseconds
  int64_t lastVideoTime = std::numeric_limits<int64_t>::min();
  std::unique_ptr<platform::InterstitialAd> interstitial;
  std::unique_ptr<platform::BannerView> bannerView;
  bool hasLoadBanner = false;
  bool isRequestingBanner = false;
  bool rewardVideoHandlerset = false;
  int videoLoadFailures = 0;  // in a row; reset by a load that fills
  int bannerHolds = 0;
  mutable bool warnedNoStore = false;
};

}  // namespace game
