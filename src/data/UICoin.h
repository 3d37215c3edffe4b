// Shows the stored coin total: read on its first frame, then kept up by the data store's
// coin-change event until the display is destroyed.
#pragma once

#include <cstdint>

#include "platform/core/Script.h"

namespace platform { class Text; }

namespace game {

class UICoin : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<UICoin>& c);
  platform::Ref<platform::Text> text;

  void UpdateCoin(int32_t newCoin);
  void OnFirstFrame() override;
  void OnDestroyed() override;
};

}  // namespace game
