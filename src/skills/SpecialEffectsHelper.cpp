// The particle effect spawner.
#include "skills/SpecialEffectsHelper.h"

namespace game {

platform::Ref<SpecialEffectsHelper> SpecialEffectsHelper::Instance;

void SpecialEffectsHelper::Describe(platform::ClassInfo<SpecialEffectsHelper>& c) {
  c.Field("effects", &SpecialEffectsHelper::effects);
}

void SpecialEffectsHelper::ExplosionEffect(int32_t, platform::Vec3, platform::Quat) {}
void SpecialEffectsHelper::GenRandomExplosionEffect(platform::Vec3, platform::Quat) {}
void SpecialEffectsHelper::OnCreate() {}
platform::ParticleEffect* SpecialEffectsHelper::instantiate(const platform::TemplateRef&, platform::Vec3,
                                                            platform::Quat) {
  return nullptr;
}

}  // namespace game
