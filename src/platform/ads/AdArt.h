// The look of the house ads as draw commands: shape sprites ("box", "roundedBox", "panel")
// with tints, and text.
#pragma once

#include "platform/ads/AdLayout.h"
#include "platform/render/DrawList.h"

namespace platform {

class RewardBasedVideoAd;

class AdArt {
 public:
  static void AppendBanner(DrawList& list, const AdRect& strip, float unit);
  static void AppendInterstitial(DrawList& list, const AdLayout& layout);
  static void AppendVideo(DrawList& list, const AdLayout& layout, const RewardBasedVideoAd& video);
};

}  // namespace platform
