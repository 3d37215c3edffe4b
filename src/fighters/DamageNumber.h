// A word or number that rises from a world point and fades out, drawn on the match's HUD in the
// style of the score: what a landed hit took, or a moment of the match.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform {
class World;
}

namespace game {

class DamageNumber : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DamageNumber>& c);

  static constexpr float LIFE = 0.8f;  // seconds, scaled
  static constexpr float RISE = 1.2f;  // world units over its life

  // Spawns among the widgets of "Canvas/HUD"; nullptr while the scene shows no HUD.
  static DamageNumber* Pop(platform::World& world, platform::Vec3 from, const std::string& text,
                           platform::Color color, float fontSize);
  // The whole points a hit took, never "0" for a hit that did land.
  static std::string Format(float damage);

  platform::Vec3 from;
  float age = 0;
  platform::Color color{1, 1, 1, 1};

  void OnFrame() override;
  // Where it shows now, in world units: `from`, risen by its age.
  platform::Vec3 Point() const;

 private:
  void Place();
};

}  // namespace game
