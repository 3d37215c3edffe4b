// The striking dash.
#include "skills/GormFastMoveAtk.h"

#include "audio/SoundManager.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "skills/SkillHit.h"

namespace game {

namespace {
// Runs a fighter's dash from EnableFastMove to ComeBack. While isMoving is set, OnFrame moves the
// fighter and casts a ray, and Strike handles each enemy found, reverses the speed and starts
// ReturnAfterHit. A dash that met nobody is ended by CancelFastMove instead. Both ways finish in
// ComeBack, which clears the flags and puts the fighter at origionalX.
constexpr int32_t EXPLOSION_CLOSE_COMBAT = 5;
}  // namespace

void GormFastMoveAtk::Describe(platform::ClassInfo<GormFastMoveAtk>& c) {
  c.Field("fastMoveSpeed", &GormFastMoveAtk::fastMoveSpeed);
  c.Field("isMoving", &GormFastMoveAtk::isMoving);
  c.Field("movingSpeed", &GormFastMoveAtk::movingSpeed);
  c.Field("rayLength", &GormFastMoveAtk::rayLength);
  c.Field("atkDamage", &GormFastMoveAtk::atkDamage);
  c.Field("rayOrigion", &GormFastMoveAtk::rayOrigion);
  c.Field("origionalX", &GormFastMoveAtk::origionalX);
  c.Field("timeBefore", &GormFastMoveAtk::timeBefore);

  c.Operation("EnableFastMove", &GormFastMoveAtk::EnableFastMove);
  c.Operation("CancelFastMove", &GormFastMoveAtk::CancelFastMove);
}

void GormFastMoveAtk::EnableFastMove() {
  isMoving = true;
  movingSpeed = fastMoveSpeed;
}

void GormFastMoveAtk::CancelFastMove() {
  // After a strike the pending ReturnAfterHit brings the fighter home; coming back here as well
  // would cut the back-off short and play "Teleport" twice.
  if (!isMoving || returning) return;
  platform::Log::Info("the dash of " + GetObject().Path() + " met nobody; it comes back");
  ComeBack();
}

void GormFastMoveAtk::OnFrame() {
  float dt = platform::Time::Delta();
  // A frame without game time (paused) is no step of the dash: it would strike again standing still.
  if (!isMoving || !(dt > 0)) return;
  platform::Transform& t = GetTransform();
  platform::Vec3 p = t.Position();
  float forward = t.FacingRight() ? 1.0f : -1.0f;
  // At movingSpeed 10 and dt 0.02 the step is 0.2 along the facing; a negative speed makes the
  // same line back off.
  t.SetPosition({p.x + movingSpeed * dt * forward, p.y, p.z});

  platform::SceneObject* origin = rayOrigion.Get();
  if (!origin) {
    // Warned once per component, since this would otherwise repeat on each frame of the dash.
    if (!warnedNoRayOrigin) platform::Log::Warning("GormFastMoveAtk on " + GetObject().Path() + " has no rayOrigion");
    warnedNoRayOrigin = true;
    return;
  }
  platform::Vec3 from = origin->transform.Position();
  // Each receiver may react at once (die, teleport), so the list is taken before anyone is hit.
  hits.clear();
  for (const auto& hit : platform::Physics::RaycastAll({from.x, from.y}, {1, 0}, rayLength))
    hits.emplace_back(hit.collider);
  for (auto ref : hits) {
    // The null test covers a collider lost to an earlier strike in this same loop.
    platform::Collider2D* collider = ref.Get();
    if (collider && collider->Object().tag == "Enemy") Strike(collider->Object());
  }
}

void GormFastMoveAtk::Strike(platform::SceneObject& enemy) {
  SkillHit::Damage(enemy, atkDamage);
  SkillHit::EffectBySide(EXPLOSION_CLOSE_COMBAT, false);
  SkillHit::Sound(&SoundManager::HitSound);
  movingSpeed = BACK_OFF_SPEED;
  returning = true;
  StartRoutine(ReturnAfterHit());
}

platform::Routine GormFastMoveAtk::ReturnAfterHit() {
  // isMoving stays true during the wait, so OnFrame keeps backing the fighter off: at -4 for 0.5
  // seconds, about 2 units.
  co_await platform::WaitSeconds(timeBefore);
  ComeBack();
}

void GormFastMoveAtk::ComeBack() {
  isMoving = false;
  returning = false;
  if (auto* anim = GetComponent<platform::AnimationPlayer>()) anim->Play("Teleport");
  platform::Vec3 p = GetTransform().Position();
  GetTransform().SetPosition({origionalX, p.y, 0});
}

}  // namespace game
