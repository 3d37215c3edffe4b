// The time limit of a defend exchange: a fill that empties and fails the row when it runs out.
#pragma once

#include <cstdint>
#include <limits>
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
  // The progress at the start of the frame that last counted down, and that frame.
  float startProgress_ = 1;
  uint64_t countedFrame_ = std::numeric_limits<uint64_t>::max();
  // It ran out this frame after a tap that landed in time: the row judges that tap first.
  bool heldForTap_ = false;
  bool runningOut_ = false;

 public:
  std::vector<float> newSpeeds{0.2f, 0.3f, 0.3f, 0.4f, 0.45f, 0.5f};

  // Whether time was left at a moment `realOffset` real seconds into this frame (a tap's time).
  bool RunningAt(float realOffset) const;

  void OnEnable() override;
  void OnFrame() override;
  // Reports the failure only when it ran out, not when the row switched it off first.
  void OnDisable() override;
};

}  // namespace game
