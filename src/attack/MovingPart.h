// The marker that slides to and fro along the timing bar and takes the player's tap.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"
#include "platform/input/Input.h"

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

  // Where the marker stood `realOffset` (< 0) real seconds before this frame's start, back along
  // its own last steps (as far as the input keeps a press's time, and only while nothing else has
  // moved it in between); no further back than that.
  float XBefore(float realOffset) const;

  void OnFrame() override;
  void OnTriggerEnter(platform::Collider2D& other) override;
  void OnTriggerLeave(platform::Collider2D& other) override;

 private:
  // The marker's own last steps, newest first: from where to where, real length, frame.
  struct Move {
    float from = 0, to = 0, realStep = 0;
    uint64_t frame = 0;
  };
  std::array<Move, platform::Input::FRAMES_BACK> moves_{};
};

}  // namespace game
