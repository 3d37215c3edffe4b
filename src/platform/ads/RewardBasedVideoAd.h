// The one rewarded-video provider of the world: load for an ad unit, is-loaded, show, and the
// started, rewarded and closed events. A shown video counts down in real time; the reward comes
// when the countdown ends, and closing before that pays nothing.
#pragma once

#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform {

struct AdReward {
  std::string type = "coins";
  double amount = 1;
};

class RewardBasedVideoAd : public FullScreenAd {
 public:
  // Made by the AdSystem, which owns it.
  explicit RewardBasedVideoAd(AdSystem& system) : FullScreenAd(AdFormat::RewardedVideo, "", &system) {}

  // The current world's provider, or an empty handle when the world has no AdSystem.
  static Ref<RewardBasedVideoAd> Instance();

  Event<> OnAdStarted;
  Event<const AdReward&> OnAdRewarded;

  void LoadAd(const AdRequest& request, const std::string& adUnitId);

  bool Started() const { return started_; }
  bool Rewarded() const { return rewarded_; }
  float SecondsLeft() const { return static_cast<float>(secondsLeft_); }
  float Countdown() const { return countdown_; }

  void AdvanceShown(float realStep) override;

 protected:
  void OnShown() override;

 private:
  bool started_ = false;
  bool rewarded_ = false;
  float countdown_ = 0;
  double secondsLeft_ = 0;
};

}  // namespace platform
