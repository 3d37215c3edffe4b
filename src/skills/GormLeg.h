// A stretching leg: it reaches out step by step as the fighter's animation calls Move, and strikes
// the other side's fighter each time it touches it, staying where it is.
#pragma once

#include "skills/SkillObject.h"

namespace game {

class GormLeg : public SkillObject {
 public:
  static void Describe(platform::ClassInfo<GormLeg>& c);

  float deltaXMove = 0;

  void Move();

  // It never flies on its own, and keeps no start sprite.
  void OnFirstFrame() override {}
  void OnFrame() override {}
  void OnTriggerEnter(platform::Collider2D& other) override;
};

}  // namespace game
