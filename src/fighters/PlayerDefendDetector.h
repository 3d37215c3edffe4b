// A fighter that defends itself: a ray in front of it watches for enemy projectiles and, by
// chance, plays its defence skill (a teleport that lets the projectile pass through).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"
#include "platform/physics/RaycastHit2D.h"

namespace game {

class PlayerDefendDetector : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<PlayerDefendDetector>& c);

  std::string defendSkillName;
  float teleportDefendDelayTime = 0;
  float rayLength = 0;

 private:
  std::vector<platform::RaycastHit2D> hits;

 public:
  platform::Ref<platform::SceneObject> rayOrigion;

 private:
  bool hasTouch = false;

 public:
  float percentUseSpecial = 0;
  float delayBetweenCastTime = 3;

  // Reached from events of the defence skill's animation.
  void ChangeTag();
  platform::Routine ReturnIdleAfterTeleport();
  platform::Routine EnableHasTouch();

  // An enemy projectile: tagged "SkillEnemy", or "Skill" with a SkillObject of the enemy's side.
  static bool IsEnemyProjectile(const platform::SceneObject& o);

  void OnFrame() override;

 private:
  void Defend();
};

}  // namespace game
