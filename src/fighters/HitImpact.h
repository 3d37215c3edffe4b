// The weight of a landed hit: both fighters hold their pose for a few frames (longer for a
// killing blow), the camera shakes with the damage, the hit fighter flashes, and the damage rises
// above it. All of it counts down in scaled time, so a paused game holds it where it is.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class AbstractCharacterControler;

class HitImpact : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<HitImpact>& c);

  static constexpr float FRAME = 1.0f / 60;
  static constexpr float STOP = 4 * FRAME;        // hit-stop of an ordinary hit
  static constexpr float KILL_STOP = 14 * FRAME;  // and of the blow that ends a fighter
  static constexpr float FLASH = 2 * FRAME;
  // How much later a held fighter's animation ends: the frame that releases it moves again.
  static constexpr float STOP_DELAY = STOP - FRAME, KILL_STOP_DELAY = KILL_STOP - FRAME;
  static constexpr float SHAKE_TIME = 0.25f, KILL_SHAKE_TIME = 0.45f;

  // A hit of `damage` > 0 reached `hit`; `killing` when it ended it. Reached from GetDamage.
  static void Land(AbstractCharacterControler& hit, float damage, bool killing);
  // World units of the camera's first swing for a hit of this damage.
  static float ShakeFor(float damage, bool killing);
  // Settings "reducedMotion": no shake and no flash.
  static bool ReducedMotion();
  // A short vibration where the device has one, unless motion is reduced or the "vibration"
  // setting is off: a landed hit, longer for a killing blow, and a failed defend row.
  static void Buzz(int milliseconds);
  static constexpr int HIT_BUZZ_MS = 25, KILL_BUZZ_MS = 60, FAIL_BUZZ_MS = 90;
  // The fighter's own impact state, added the first time it is hit.
  static HitImpact& Of(AbstractCharacterControler& fighter);

  void Hold(float seconds);
  void Flash(float seconds);
  bool Holding() const { return holdLeft_ > 0; }
  bool Flashing() const { return flashLeft_ > 0; }

  void OnFrame() override;
  void OnDisable() override;

 private:
  void Release();
  void Unflash();
  // Above the fighter's pictures, where its number starts.
  static platform::Vec3 Top(AbstractCharacterControler& fighter);

  float holdLeft_ = 0, flashLeft_ = 0, heldSpeed_ = 1;
  struct Tint {
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Color color;
    bool additive = false;
  };
  std::vector<Tint> tints_;
};

}  // namespace game
