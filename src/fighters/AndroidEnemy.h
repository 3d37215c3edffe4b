// An enemy that watches a ray in front of it and may block the skill objects it sees.
#pragma once

#include <vector>

#include "fighters/EnemyControler.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider2D;
class SceneObject;
}  // namespace platform

namespace game {

class AndroidEnemy : public EnemyControler {
 public:
  static void Describe(platform::ClassInfo<AndroidEnemy>& c);

  float percentUseSpecial = 0;

 private:
  std::vector<platform::Ref<platform::Collider2D>> hits;

 public:
  platform::Ref<platform::SceneObject> rayOrigion;
  float rayLength = 0;
  bool canDefend = false;
  float percentCounter = 0;
  float delayReturnIdleAfterDefend = 0;

  void Defend();
  void ChangeToIdle(float nextRoundDelay) override;
  void GetDamage(float damage) override;
  platform::Routine ReturnIdleAfterDefend();

  void OnFrame() override;

 private:
  bool warnedNoRayOrigin = false;
};

}  // namespace game
