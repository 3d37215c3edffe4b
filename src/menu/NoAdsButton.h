// The coin shop's NO ADS button: switches banner and full-screen ads off through the long-lived
// data store and ad manager (never a copy the scene brought), takes the banner down at once and
// shows on its label that ads are off, then and on every later visit.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace platform { class Text; }

namespace game {

class NoAdsButton : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<NoAdsButton>& c);

  static constexpr const char* OFF_LABEL = "ADS OFF";

  platform::Ref<platform::Text> label;

  void BuyRemoveAds();

  void OnEnable() override;

 private:
  void ShowState();
};

}  // namespace game
