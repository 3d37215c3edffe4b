// The multi-bomb: the throws and the slowed finishing part.
#include "skills/NarboMultiBomb.h"

#include "audio/SoundManager.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Template.h"
#include "skills/SkillHelper.h"
#include "skills/SkillHit.h"
#include "skills/SlowMotion.h"

namespace game {

void NarboMultiBomb::Describe(platform::ClassInfo<NarboMultiBomb>& c) {
  c.Field("skillCenterTime", &NarboMultiBomb::skillCenterTime);
  c.Field("miniBomb", &NarboMultiBomb::miniBomb);
  c.Field("miniBombTransform", &NarboMultiBomb::miniBombTransform);
  c.Field("delayBeforeCanGetHit", &NarboMultiBomb::delayBeforeCanGetHit);
  c.Field("timescale", &NarboMultiBomb::timescale);

  c.Operation("SumonMiniBomb", &NarboMultiBomb::SumonMiniBomb);
  c.Routine("FinishSkillMultiBomb", &NarboMultiBomb::FinishSkillMultiBomb);
}

void NarboMultiBomb::SumonMiniBomb() {
  platform::SceneObject* point = miniBombTransform.Get();
  if (!miniBomb || !point) {
    platform::Log::Warning("SumonMiniBomb of " + Object().Path() + ": no miniBomb template or miniBombTransform");
    return;
  }
  platform::SceneObject* bomb = platform::Spawn(miniBomb, point->transform.Position(), point->transform.Rotation());
  // The round waits for bombs still on their way, as it does for the skill spawner's projectiles.
  if (auto* helper = GetComponent<SkillHelper>()) helper->Track(bomb);
  SkillHit::Sound(&SoundManager::SmallBlastSound);
}

platform::Routine NarboMultiBomb::FinishSkillMultiBomb() {
  SlowMotion::Begin(Object(), timescale);
  co_await platform::WaitSeconds(skillCenterTime * timescale);
  // A hit or a fall that cut the move short has ended the slow already; the final pose would
  // cover the fighter's own reaction.
  if (!SlowMotion::End(Object())) co_return;
  if (auto* player = GetComponent<platform::AnimationPlayer>())
    player->Play("Final");
  else
    platform::Log::Warning("NarboMultiBomb on " + Object().Path() + ": no animation player for \"Final\"");
}

}  // namespace game
