// The exploding minion.
#include "fighters/Hopling.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "fighters/FighterLinks.h"
#include "fighters/PlayerControler.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace game {

// Carries the minion through leap, hold and explosion. StartJump() begins the leap, OnFrame()
// moves it towards the player until it arrives, and Grap() then pins it there and starts the timed
// AutoExplosion(). That routine ends the hold, damages the player, asks for the next enemy and
// removes the minion. isJumping and isGrapping mark the phase, and OnFrame() acts on them.
void Hopling::Describe(platform::ClassInfo<Hopling>& c) {
  c.Base<MyGameObject>();
  c.Field("damage", &Hopling::damage);
  c.Field("timeBeforeExplosion", &Hopling::timeBeforeExplosion);
  c.Field("typeExplosion", &Hopling::typeExplosion);
  c.Field("isJumping", &Hopling::isJumping);
  c.Field("deltaYPosition", &Hopling::deltaYPosition);
  c.Field("speed", &Hopling::speed);
  c.Operation("StartJump", &Hopling::StartJump);
}

void Hopling::StartJump() {
  isJumping = true;
  // As a kinematic trigger the minion can overlap the player, and its position is set by OnFrame()
  // alone.
  if (auto* box = GetComponent<platform::BoxCollider2D>()) box->SetTrigger(true);
  if (auto* body = GetComponent<platform::Rigidbody2D>()) body->SetKinematic(true);
}

void Hopling::OnFirstFrame() { RefreshTargetPoint(); }

// Follows the player, so a fighter pushed during the leap is still the one grabbed.
void Hopling::RefreshTargetPoint() {
  PlayerControler* player = PlayerControler::instance.Get();
  // Without a player the last target point is kept.
  if (!player) return;
  platform::Vec3 p = player->GetTransform().Position();
  targetPoint = {p.x, p.y + deltaYPosition};
}

void Hopling::OnFrame() {
  RefreshTargetPoint();
  if (isJumping) {
    platform::Transform& t = GetTransform();
    platform::Vec3 p = t.Position();
    float dx = targetPoint.x - p.x, dy = targetPoint.y - p.y;
    float distance = std::sqrt(dx * dx + dy * dy);
    if (distance > 0) {
      // The step is capped at the remaining distance, so the leap cannot overshoot: at speed 10
      // and a 0.02 s frame it is 0.2, but only 0.05 when 0.05 is left.
      float step = std::fmin(speed * platform::Time::Delta(), distance);
      t.SetPosition({p.x + dx / distance * step, p.y + dy / distance * step, 0});
    } else {
      Grap();
    }
  }
  // Asked for on each frame of the hold, so another state started on the player does not last.
  if (isGrapping) PlayOnPlayer("Damaged");
}

void Hopling::Grap() {
  GetTransform().SetPosition({targetPoint.x, targetPoint.y, 0});
  // Clearing this keeps OnFrame() from calling Grap() again, which would start a second explosion
  // timer.
  isJumping = false;
  isGrapping = true;
  if (auto* own = GetComponent<platform::AnimationPlayer>()) own->Play("Grap");
  PlayOnPlayer("Damaged");
  StartRoutine(AutoExplosion());
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeLigntingCharge();
}

void Hopling::PlayOnPlayer(const char* state) {
  PlayerControler* player = PlayerControler::instance.Get();
  if (!player) return;
  if (platform::AnimationPlayer* anim = player->animator.Get()) anim->Play(state);
}

platform::Routine Hopling::AutoExplosion() {
  co_await platform::WaitSeconds(timeBeforeExplosion);
  // Cleared first, or OnFrame() would go on forcing "Damaged" after the explosion.
  isGrapping = false;
  FighterLinks::Current().GenExplosionEffect(typeExplosion, false);
  // Comes before the damage because GetDamage picks the player's next state, "Damaged" or "Die",
  // which "Idle" would overwrite. A defending player takes no damage and stays in "Idle".
  PlayOnPlayer("Idle");
  if (PlayerControler* player = PlayerControler::instance.Get())
    player->GetObject().SendMessage("GetDamage", platform::Value(damage));
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeMiniExplosionSound();
  FighterLinks::Current().GenEnemy();
  platform::Log::Info(GetObject().Path() + " blew itself up");
  Remove();
}

}  // namespace game
