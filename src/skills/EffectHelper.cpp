// The effect spawner.
#include "skills/EffectHelper.h"

namespace game {

platform::Ref<EffectHelper> EffectHelper::instance;

void EffectHelper::Describe(platform::ClassInfo<EffectHelper>& c) { c.Base<SkillHelper>(); }

void EffectHelper::GenExplosionEffect(int32_t, bool) {}
void EffectHelper::GenExplosionEffect(int32_t, const platform::Transform&) {}
void EffectHelper::OnFirstFrame() {}

}  // namespace game
