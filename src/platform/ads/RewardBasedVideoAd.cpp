// The rewarded video's countdown and its events.
#include "platform/ads/RewardBasedVideoAd.h"

#include "platform/ads/AdSystem.h"
#include "platform/core/Log.h"

namespace platform {

Ref<RewardBasedVideoAd> RewardBasedVideoAd::Instance() {
  AdSystem* s = AdSystem::Current();
  return s ? Ref<RewardBasedVideoAd>(&s->RewardedVideo()) : Ref<RewardBasedVideoAd>();
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  SetAdUnitId(adUnitId);
  StartLoad(request);
}

void RewardBasedVideoAd::OnShown() {
  started_ = false;
  rewarded_ = false;
  countdown_ = Provider() ? Provider()->Config().videoCountdown : 0;
  secondsLeft_ = countdown_;
}

void RewardBasedVideoAd::AdvanceShown(float realStep) {
  // The started event comes in the frame after Show, like every other event of the provider.
  if (!started_) {
    started_ = true;
    OnAdStarted.Invoke();
    return;
  }
  if (rewarded_) return;
  secondsLeft_ -= realStep;
  if (secondsLeft_ > 1e-6) return;
  secondsLeft_ = 0;
  rewarded_ = true;
  Log::Info("ads: rewarded video watched to the end");
  OnAdRewarded.Invoke(AdReward{});
}

}  // namespace platform
