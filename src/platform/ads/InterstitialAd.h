// A full-screen house ad for one ad unit: load, is-loaded, show, closed event, destroy.
#pragma once

#include <string>

#include "platform/ads/FullScreenAd.h"

namespace platform {

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
  ~InterstitialAd() override { Destroy(); }

  void LoadAd(const AdRequest& request) { StartLoad(request); }
};

}  // namespace platform
