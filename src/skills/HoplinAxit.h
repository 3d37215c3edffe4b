// An enemy's thrown projectile (the minion's acid, the bomber's bombs): one push on its first
// frame sends it in an arc, and it bursts only on a fighter tagged "Player".
#pragma once

#include "skills/SkillObject.h"

namespace game {

class HoplinAxit : public SkillObject {
 public:
  static void Describe(platform::ClassInfo<HoplinAxit>& c);

  // World axes: the facing does not mirror the throw.
  float xForce = 0;
  float yForce = 0;

  void OnFirstFrame() override;
  void OnTriggerEnter(platform::Collider2D& other) override;
};

}  // namespace game
