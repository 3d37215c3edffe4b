// Hit impact: hit-stop on the fighters' animation players, a white additive flash on the hit
// fighter's sprites, a camera shake and the rising damage.
#include "fighters/HitImpact.h"

#include <algorithm>

#include "fighters/AbstractCharacterControler.h"
#include "fighters/DamageNumber.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Settings.h"
#include "platform/services/Vibration.h"

namespace game {

namespace {
constexpr platform::Color HIT_GOLD{1.0f, 0.91f, 0.66f, 1};  // the score's colour
constexpr platform::Color KILL_RED{1.0f, 0.36f, 0.30f, 1};
// Counts a hold down to its end despite the float steps' rounding.
constexpr float EPSILON = 1e-4f;
}  // namespace

void HitImpact::Describe(platform::ClassInfo<HitImpact>&) {}

bool HitImpact::ReducedMotion() { return platform::Settings::Current().GetBool("reducedMotion", false); }

// Reduced motion silences vibration as well, whatever the vibration setting says.
void HitImpact::Buzz(int milliseconds) {
  if (ReducedMotion() || !platform::Settings::Current().GetBool("vibration", true)) return;
  platform::Vibration::Pulse(milliseconds);
}

// Damage 5 gives 0.02 and is raised to 0.04; 50 gives 0.2, or 0.4 when it kills; 100 is capped at
// 0.3, or 0.45 when it kills.
float HitImpact::ShakeFor(float damage, bool killing) {
  float swing = std::clamp(0.004f * damage, 0.04f, 0.3f);
  return killing ? std::min(swing * 2, 0.45f) : swing;
}

// One component per fighter, added at its first hit. Later hits must find the same one, because it
// holds the saved speed and colours.
HitImpact& HitImpact::Of(AbstractCharacterControler& fighter) {
  if (auto* impact = fighter.GetComponent<HitImpact>()) return *impact;
  return *fighter.GetObject().AddComponent<HitImpact>();
}

void HitImpact::Land(AbstractCharacterControler& hit, float damage, bool killing) {
  if (!(damage > 0)) return;
  float stop = killing ? KILL_STOP : STOP;
  Of(hit).Hold(stop);
  // The hit fighter's type picks the opponent, so both freeze together. The cast gives the two
  // branches a common pointer type.
  AbstractCharacterControler* other = dynamic_cast<PlayerControler*>(&hit)
                                          ? static_cast<AbstractCharacterControler*>(EnemyControler::instance.Get())
                                          : PlayerControler::instance.Get();
  if (other && other != &hit) Of(*other).Hold(stop);
  DamageNumber::Pop(hit.GetWorld(), Top(hit), DamageNumber::Format(damage), killing ? KILL_RED : HIT_GOLD,
                    killing ? 72.0f : 54.0f);
  Buzz(killing ? KILL_BUZZ_MS : HIT_BUZZ_MS);
  // Reduced motion drops the flash and the shake, but the hit-stop and the rising number above
  // still happen.
  if (ReducedMotion()) return;
  Of(hit).Flash(FLASH);
  if (platform::Camera* camera = platform::Camera::Main())
    platform::CameraShake::On(camera->Object()).Shake(ShakeFor(damage, killing), killing ? KILL_SHAKE_TIME : SHAKE_TIME);
}

// Top centre of the box around all the fighter's sprites, or its own position when it has none.
platform::Vec3 HitImpact::Top(AbstractCharacterControler& fighter) {
  platform::Vec3 at = fighter.GetTransform().Position();
  bool any = false;
  platform::Rect box;
  for (auto* sprite : fighter.GetObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
    platform::Rect b = sprite->Bounds();
    // The first sprite seeds the box; starting from the default Rect could stretch it to cover a
    // place where no sprite is.
    if (!any) box = b;
    box.Include(b.min);
    box.Include(b.max);
    any = true;
  }
  if (any) at = {box.Center().x, box.max.y, 0};
  return at;
}

// The speed is saved only when no hold is running. A second hit during a hold would otherwise save
// 0, and Release would leave the animation frozen. Holds overlap and do not add up: 0.05 left and
// a new 0.1 give 0.1.
void HitImpact::Hold(float seconds) {
  auto* player = GetComponent<platform::AnimationPlayer>();
  if (!Holding() && player) {
    heldSpeed_ = player->speed;
    player->speed = 0;
  }
  holdLeft_ = std::max(holdLeft_, seconds);
}

// Saves colours only when no flash is running, or a second hit would record white as the sprite's
// own colour. Alpha is kept, so a faded sprite stays faded.
void HitImpact::Flash(float seconds) {
  if (!Flashing()) {
    tints_.clear();
    for (auto* sprite : GetObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
      tints_.push_back({sprite, sprite->color, sprite->additive});
      sprite->color = {1, 1, 1, sprite->color.a};
      sprite->additive = true;
    }
  }
  flashLeft_ = std::max(flashLeft_, seconds);
}

void HitImpact::OnFrame() {
  float dt = platform::Time::Delta();
  if (!(dt > 0)) return;  // paused: the stop and the flash wait with the game
  if (Flashing() && (flashLeft_ -= dt) <= EPSILON) Unflash();
  if (Holding() && (holdLeft_ -= dt) <= EPSILON) Release();
}

// Ends both effects early, so a fighter switched off during a hit does not come back frozen or
// white.
void HitImpact::OnDisable() {
  if (Flashing()) Unflash();
  if (Holding()) Release();
}

// Puts back the speed Hold saved, overwriting any speed set on the player in the meantime.
void HitImpact::Release() {
  holdLeft_ = 0;
  if (auto* player = GetComponent<platform::AnimationPlayer>()) player->speed = heldSpeed_;
}

void HitImpact::Unflash() {
  flashLeft_ = 0;
  for (auto& tint : tints_) {
    // A sprite may have gone since the flash began; its entry is skipped.
    if (platform::SpriteRenderer* sprite = tint.sprite.Get()) {
      sprite->color = tint.color;
      sprite->additive = tint.additive;
    }
  }
  tints_.clear();
}

}  // namespace game
