// A banner house ad for one ad unit, a strip at the top or bottom of the screen. It is drawn
// once it has loaded and only while shown; a new banner starts hidden.
#pragma once

#include <string>

#include "platform/ads/Ad.h"

namespace platform {

enum class AdSize { Banner };  // the standard 320 x 50 banner, scaled to the screen
enum class AdPosition { Bottom, Top };

class BannerView : public Ad {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position)
      : Ad(AdFormat::Banner, std::move(adUnitId)), size_(size), position_(position) {}
  ~BannerView() override { Destroy(); }

  void LoadAd(const AdRequest& request) { StartLoad(request); }
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  // What the viewer sees: loaded, shown and not destroyed.
  bool IsVisible() const { return shown_ && IsLoaded() && !IsDestroyed(); }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }

 private:
  AdSize size_;
  AdPosition position_;
  bool shown_ = false;
};

}  // namespace platform
