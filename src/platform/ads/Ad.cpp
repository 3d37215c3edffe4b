// Load timing and outcome shared by banners, full-screen ads and rewarded videos.
#include "platform/ads/Ad.h"

#include "platform/ads/AdSystem.h"
#include "platform/core/Log.h"

namespace platform {

// Carries an ad from request to outcome. StartLoad records the request and sets the timer,
// AdvanceLoad counts it down, and FinishLoad settles the result and raises one of the two events.
const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "full-screen ad";
    case AdFormat::RewardedVideo: return "rewarded video";
  }
  return "ad";
}

Ad::Ad(AdFormat format, std::string adUnitId) : Ad(format, std::move(adUnitId), AdSystem::Current()) {}

Ad::Ad(AdFormat format, std::string adUnitId, AdSystem* system)
    : format_(format), adUnitId_(std::move(adUnitId)), system_(system) {
  if (system_) system_->Attach(this);
}

Ad::~Ad() {
  if (system_) system_->Detach(this);
}

void Ad::Destroy() {
  destroyed_ = true;
  loading_ = false;
  loaded_ = false;
  if (system_) system_->Detach(this);
  // Makes a second Destroy, or the destructor, skip the detaching.
  system_ = nullptr;
}

void Ad::StartLoad(const AdRequest& request) {
  if (destroyed_) return;
  if (!system_) {
    Log::Warning(std::string("ads: no ad system in this world; the ") + AdFormatName(format_) +
                 " will not load");
    return;
  }
  system_->Record(format_, adUnitId_, request);
  loaded_ = false;
  loading_ = true;
  loadLeft_ = system_->Config().loadDelay;
}

void Ad::AdvanceLoad(float realStep) {
  if (!loading_) return;
  loadLeft_ -= realStep;
  // The tolerance absorbs rounding: a 0.3 s delay less three 0.1 s float steps leaves about 7e-9,
  // which would otherwise cost another frame.
  if (loadLeft_ > 1e-6) return;
  // Cleared before the outcome is announced, so a handler can start a new load and keep its flag.
  loading_ = false;
  FinishLoad();
}

void Ad::FinishLoad() {
  std::string why;
  // The first reason that applies wins, so DrawFill is asked only when there is an ad unit and no
  // forced failure.
  if (adUnitId_.empty()) why = "no ad unit";
  else if (system_->Config().forceFailure) why = "failure forced by the settings";
  else if (!system_->DrawFill()) why = "no fill";
  std::string what = std::string(AdFormatName(format_)) + " for " + (adUnitId_.empty() ? "\"\"" : adUnitId_);
  if (!why.empty()) {
    Log::Info("ads: " + what + " failed to load: " + why);
    OnAdFailedToLoad.Invoke(why);  // last: a handler may destroy this ad
    return;
  }
  loaded_ = true;
  Log::Info("ads: " + what + " loaded");
  OnAdLoaded.Invoke();
}

}  // namespace platform
