// The dropped coin.
#include "skills/ItemDrop.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace game {

namespace {

constexpr float LIFETIME = 0.5f;
constexpr platform::Vec3 RISE{0, 2, 0};

platform::Vec3 MoveTowards(platform::Vec3 from, platform::Vec3 to, float maxStep) {
  platform::Vec3 gap = to - from;
  float length = gap.Length();
  // Returning `to` itself prevents overshoot, and the zero test avoids a division by zero when
  // maxStep is negative.
  if (length <= maxStep || length == 0) return to;
  return from + gap * (maxStep / length);
}

}  // namespace

void ItemDrop::Describe(platform::ClassInfo<ItemDrop>& c) { c.Field("moveSpeed", &ItemDrop::moveSpeed); }

void ItemDrop::OnFirstFrame() {
  GetWorld().Destroy(&Object(), LIFETIME);
  targetPoin = GetTransform().Position() + RISE;
}

void ItemDrop::OnFrame() {
  platform::Transform& t = GetTransform();
  t.SetPosition(MoveTowards(t.Position(), targetPoin, moveSpeed * platform::Time::Delta()));
}

}  // namespace game
