// On a menu panel that reaches the bottom of the screen (the daily calendar, the roster): the ad
// banner stays down while the panel is open, so it never covers the panel's lower edge.
#pragma once

#include "platform/core/Script.h"

namespace game {

class BannerHold : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<BannerHold>& c);

  void OnEnable() override;
  void OnDisable() override;
  // A scene change with the panel open ends the hold too.
  void OnDestroyed() override;

 private:
  void Release();
  bool holding_ = false;
};

}  // namespace game
