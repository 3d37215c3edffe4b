// The exploding minion's leap onto the player's fighter, its hold and its explosion, beside the
// minion's own EnemyControler on the same scene object.
#pragma once

#include <cstdint>

#include "common/MyGameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace game {

class Hopling : public MyGameObject {
 public:
  static void Describe(platform::ClassInfo<Hopling>& c);

  float damage = 0;
  float timeBeforeExplosion = 0;
  int32_t typeExplosion = 0;
  bool isJumping = false;
  float deltaYPosition = 0;
  float speed = 0;

 private:
  platform::Vec2 targetPoint;
  bool isGrapping = false;

 public:
  // Called by an event of the minion's leap animation.
  void StartJump();
  bool IsGrapping() const { return isGrapping; }

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void RefreshTargetPoint();
  void Grap();
  void PlayOnPlayer(const char* state);
  platform::Routine AutoExplosion();
};

}  // namespace game
