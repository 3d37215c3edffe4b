// The time limit of a defend exchange: a fill that empties and fails the row when it runs out.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform { class Image; }

namespace game {

class DefendCounter : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DefendCounter>& c);

  float progress = 1;
  float speed = 0;
  platform::Ref<platform::Image> foreGround;

 private:
  // Counts for the life of the scene, so the speeds start over only with a new match scene.
  int32_t counter = -1;

 public:
  std::vector<float> newSpeeds{0.2f, 0.3f, 0.3f, 0.4f, 0.45f, 0.5f};

  void OnEnable() override;
  void OnFrame() override;
  // Reports the failure only when it ran out, not when the row switched it off first.
  void OnDisable() override;
};

}  // namespace game
