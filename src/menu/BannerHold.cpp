// The banner's hold while a panel is open.
#include "menu/BannerHold.h"

#include "ads/AdmobManager.h"

namespace game {

// Ties one hold on the ad banner to the time this script is enabled. Disabling and destroying both
// call Release, and holding_ makes sure a hold is given back once, and only if OnEnable took it.
void BannerHold::Describe(platform::ClassInfo<BannerHold>&) {}

void BannerHold::OnEnable() {
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (!ads || holding_) return;
  holding_ = true;
  ads->HoldBannerDown();
}

void BannerHold::OnDisable() { Release(); }

void BannerHold::OnDestroyed() { Release(); }

void BannerHold::Release() {
  if (!holding_) return;
  holding_ = false;
  if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->ReleaseBanner();
}

}  // namespace game
