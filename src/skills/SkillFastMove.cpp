// The plain dash and its return.
#include "skills/SkillFastMove.h"

#include "fighters/HitImpact.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void SkillFastMove::Describe(platform::ClassInfo<SkillFastMove>& c) {
  c.Field("moveSpeed", &SkillFastMove::moveSpeed);
  c.Field("xPos", &SkillFastMove::xPos);
  c.Field("yPos", &SkillFastMove::yPos);
  c.Field("isMoving", &SkillFastMove::isMoving);
  c.Field("explosionX", &SkillFastMove::explosionX);
  c.Field("typeExplosion", &SkillFastMove::typeExplosion);
  c.Field("hasAtk", &SkillFastMove::hasAtk);
  c.Field("finishStateName", &SkillFastMove::finishStateName);
  c.Operation("StartMove", &SkillFastMove::StartMove);
  c.Operation("FinishFastMoveAtk", &SkillFastMove::FinishFastMoveAtk);
}

void SkillFastMove::StartMove() {
  platform::Vec3 p = GetTransform().Position();
  xPos = p.x;
  yPos = p.y;
  isMoving = true;
}

void SkillFastMove::FinishFastMoveAtk() {
  isMoving = false;
  if (auto* player = GetComponent<platform::AnimationPlayer>()) player->Play(finishStateName);
  hasAtk = false;
  GetTransform().SetPosition({xPos, yPos, 0});
}

void SkillFastMove::OnFrame() {
  if (!isMoving) return;
  // A landed hit holds the fighter's pose for a few frames; the dash holds with it, or the
  // frozen fighter would slide on into the one it struck.
  if (auto* impact = GetComponent<HitImpact>(); impact && impact->Holding()) return;
  platform::Transform& t = GetTransform();
  t.SetPosition(t.Position() + t.Rotation().Rotate({moveSpeed * platform::Time::Delta(), 0, 0}));
}

}  // namespace game
