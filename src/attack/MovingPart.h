// The marker that slides to and fro along the timing bar and takes the player's tap.
#pragma once

#include <cstdint>

#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace game {

class MovingPart : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<MovingPart>& c);

  float moveSpeed = 0;
  bool correct = false;
  float lastSpeed = 0;
  float leftX = 0;
  float rightX = 0;
  float changeDirectionDelay = 0;

  void SetSpeed(float speed);
  void Stop();
  void ChangeDirection();
  platform::Routine ChangeDirectionThread();

  // Where the marker stood `realOffset` (< 0) real seconds before this frame's start, on its
  // last frame's path (as far back as that frame's start); where it stands when that is unknown.
  float XBefore(float realOffset) const;

  void OnFrame() override;
  void OnTriggerEnter(platform::Collider2D& other) override;
  void OnTriggerLeave(platform::Collider2D& other) override;

 private:
  // The marker's own last step: from where to where, its real length, and its frame.
  struct Move {
    float from = 0, to = 0, realStep = 0;
    uint64_t frame = 0;
  };
  Move lastMove_;
};

}  // namespace game
