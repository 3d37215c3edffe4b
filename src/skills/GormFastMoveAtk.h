// A dash that strikes every enemy its ray meets, backs off, and teleports the fighter back home.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace platform { class Collider2D; }

namespace game {

class GormFastMoveAtk : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<GormFastMoveAtk>& c);

  float fastMoveSpeed = 0;
  bool isMoving = false;
  float movingSpeed = 0;
  float rayLength = 0;
  float atkDamage = 0;

 private:
  // The last frame's ray results, held as handles: a collider may be gone by the next frame.
  std::vector<platform::Ref<platform::Collider2D>> hits;

 public:
  platform::Ref<platform::SceneObject> rayOrigion;
  float origionalX = 0;
  float timeBefore = 0;

  // The speed of backing off after a hit, along the fighter's own forward axis.
  static constexpr float BACK_OFF_SPEED = -4;

  void EnableFastMove();
  // Called at the end of the dash's animation: a dash that met nobody comes home the same way as
  // one that struck, instead of running on out of the arena.
  void CancelFastMove();

  void OnFrame() override;

 private:
  void Strike(platform::SceneObject& enemy);
  platform::Routine ReturnAfterHit();
  void ComeBack();

  bool returning = false;
  bool warnedNoRayOrigin = false;
};

}  // namespace game
