// The coin that rises where a defeated enemy stood and vanishes half a second later.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class ItemDrop : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<ItemDrop>& c);

  float moveSpeed = 0;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  platform::Vec3 targetPoin;
};

}  // namespace game
