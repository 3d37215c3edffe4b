// Showing and closing an ad that covers the screen.
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdSystem.h"
#include "platform/core/Log.h"

namespace platform {

FullScreenAd::~FullScreenAd() {
  if (showing_ && Provider()) Provider()->CloseOverlay(this);
}

void FullScreenAd::Show() {
  std::string what = AdFormatName(Format());
  if (showing_) return;
  if (!IsLoaded()) {
    Log::Warning("ads: " + what + " shown before it loaded; ignored");
    return;
  }
  if (!Provider() || !Provider()->OpenOverlay(this)) {
    Log::Warning("ads: another ad is on the screen; the " + what + " is not shown");
    return;
  }
  ConsumeLoaded();
  showing_ = true;
  Log::Info("ads: " + what + " shown");
  OnShown();
}

void FullScreenAd::Destroy() {
  // Taken off the screen without a closed event: whoever destroys it is no longer listening.
  if (showing_ && Provider()) Provider()->CloseOverlay(this);
  showing_ = false;
  Ad::Destroy();
}

void FullScreenAd::Close() {
  if (!showing_) return;
  showing_ = false;
  if (Provider()) Provider()->CloseOverlay(this);
  Log::Info(std::string("ads: ") + AdFormatName(Format()) + " closed");
  OnAdClosed.Invoke();
}

}  // namespace platform
