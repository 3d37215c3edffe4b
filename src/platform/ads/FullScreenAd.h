// An ad that covers the screen once shown (the full-screen ad, the rewarded video): it takes
// all input until the viewer closes it with its close button or the Back key.
#pragma once

#include "platform/ads/Ad.h"

namespace platform {

class FullScreenAd : public Ad {
 public:
  using Ad::Ad;
  ~FullScreenAd() override;

  Event<> OnAdClosed;

  // Shows a loaded ad over everything; a shown ad is used up (IsLoaded turns false). An ad that
  // has not loaded, or a second one while another is up, is refused with a log line.
  void Show();
  bool IsShowing() const { return showing_; }
  void Destroy() override;

  // Called by the system while shown, once per frame with the real step.
  virtual void AdvanceShown(float) {}
  // The viewer closed it: leaves the screen, then raises OnAdClosed (last, as a handler may
  // destroy this ad).
  void Close();

 protected:
  virtual void OnShown() {}

 private:
  bool showing_ = false;
};

}  // namespace platform
