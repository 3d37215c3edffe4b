// The growing beam.
#include "skills/VeltoSkillObject.h"

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "skills/SkillHit.h"

namespace game {

// Stretches a beam away from a fixed origin and removes the whole set-up when it is done. OnCreate
// measures the unstretched width; OnFrame then adds to currentSize and derives the scale, the
// centre and the end piece's place from it. Reaching maxSize, a hit on the opposing side and
// leaving the view all finish through EndSetUp.
void VeltoSkillObject::Describe(platform::ClassInfo<VeltoSkillObject>& c) {
  c.Base<SkillObject>();
  c.Field("currentSize", &VeltoSkillObject::currentSize);
  c.Field("startWidth", &VeltoSkillObject::startWidth);
  c.Field("speed", &VeltoSkillObject::speed);
  c.Field("origionPosition", &VeltoSkillObject::origionPosition);
  c.Field("maxSize", &VeltoSkillObject::maxSize);
  c.Field("veltoEnd", &VeltoSkillObject::veltoEnd);
}

int32_t VeltoSkillObject::GetIntDirection() {
  platform::SceneObject* parent = GetObject().Parent();
  if (!parent) return MyGameObject::GetIntDirection();
  // With a parent the result is 1 or -1 and never 0, which matters because OnFrame divides by it.
  return parent->transform.Rotation().y == 0 ? 1 : -1;
}

void VeltoSkillObject::OnCreate() {
  auto* box = GetComponent<platform::BoxCollider2D>();
  if (!box) {
    platform::Log::Warning("VeltoSkillObject on " + GetObject().Path() + " has no BoxCollider2D to measure");
    return;
  }
  // Must be read before the first stretch, since OnFrame's scale is a ratio to this width.
  startWidth = box->Bounds().size.x;
  currentSize = startWidth;
}

void VeltoSkillObject::OnFrame() {
  // The last growth step is still drawn and the beam ends one frame later. Written as a negation,
  // the test also ends a beam whose size is NaN.
  if (!(currentSize < maxSize)) {
    EndSetUp();
    return;
  }
  // Per frame and by the time scale: a paused game holds the beam, a slowed one slows its growth.
  currentSize += speed * platform::Time::Scale();
  platform::Transform& t = GetTransform();
  platform::Vec3 s = t.LocalScale();
  if (startWidth > 0) t.SetLocalScale({currentSize / startWidth, s.y, s.z});
  platform::SceneObject* origin = origionPosition.Get();
  if (!origin) return;
  const float d = static_cast<float>(GetIntDirection());
  const platform::Vec3 o = origin->transform.Position();
  // Moving the centre by half the growth pins the rear edge. With o.x 10, startWidth 2 and
  // currentSize 6, facing right puts the centre at 12 and facing left at 8.
  t.SetPosition({o.x + (currentSize - startWidth) / (2 * d), o.y, 0});
  if (platform::SceneObject* end = veltoEnd.Get())
    end->transform.SetPosition({o.x + currentSize * d, end->transform.Position().y, 0});
}

void VeltoSkillObject::OnTriggerEnter(platform::Collider2D& other) {
  platform::SceneObject& touched = other.Object();
  // No rule for other skill objects: the beam runs through projectiles.
  if (touched.tag == "Enemy" && !isSkillOfEnemy) {
    SkillHit::Damage(touched, damage);
    SkillHit::EffectBySide(typeExplosion, false);
  } else if (touched.tag == "Player" && isSkillOfEnemy) {
    SkillHit::EffectBySide(typeExplosion, true);
    SkillHit::Damage(touched, damage);
  } else {
    return;
  }
  EndSetUp();
  if (hasExplosionSound) SkillHit::Sound(&SoundManager::MakeMiniExplosionSound);
}

void VeltoSkillObject::OnLeaveView() { EndSetUp(); }

void VeltoSkillObject::EndSetUp() {
  platform::SceneObject* parent = GetObject().Parent();
  GetWorld().Destroy(parent ? parent : &GetObject());
}

}  // namespace game
