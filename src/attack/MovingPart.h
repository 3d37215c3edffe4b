// The marker that slides to and fro along the timing bar and takes the player's tap.
#pragma once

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

  void OnFrame() override;
  void OnTriggerEnter(platform::Collider2D& other) override;
  void OnTriggerLeave(platform::Collider2D& other) override;
};

}  // namespace game
