// The small bomb of the multi-bomb: flies out at a random tilt, hovers, homes in on the enemy
// fighter and explodes on it. Its times and speeds are meant for the slowed game, so it moves in
// real time while the world is slowed.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "skills/SkillObject.h"

namespace game {

class EnemyControler;

class MiniBomb : public SkillObject {
 public:
  static void Describe(platform::ClassInfo<MiniBomb>& c);

  float moveSpeed = 0;
  bool hasStop = false;
  float timeMove = 0;
  float timeExplosion = 0;
  bool hasExplosion = false;
  bool isMoving = false;

 private:
  platform::Vec2 targetPoint;

 public:
  float deltaYPosition = 0;
  bool hasTarget = false;
  float timescale = 1;

  // Real seconds a bomb waits at its target for the enemy, or lives on once that enemy has fallen
  // or given way to the next, before it bursts harmlessly.
  static constexpr float LINGER = 0.6f;

  platform::Vec2 TargetPoint() const { return targetPoint; }

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(platform::Collider2D& other) override;

 private:
  platform::Routine Fly();
  void FlyOut(float dt);
  void Home(float dt);
  // No enemy to wait for any more: its aim has fallen, left, or never came.
  bool TargetGone() const;
  void Burst();

  platform::Ref<EnemyControler> aim_;
  bool exploded_ = false;
  float lingered_ = 0;
};

}  // namespace game
