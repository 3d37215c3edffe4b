// The particle effect spawner.
#include "skills/SpecialEffectsHelper.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Template.h"

namespace game {

// Spawns particle effects from the templates in effects, by index or at random, and has each one
// destroyed after its start lifetime. Both public calls turn away a request the list cannot meet
// with a warning, then go through instantiate. OnCreate publishes the spawner through Instance.
platform::Ref<SpecialEffectsHelper> SpecialEffectsHelper::Instance;

void SpecialEffectsHelper::Describe(platform::ClassInfo<SpecialEffectsHelper>& c) {
  c.Field("effects", &SpecialEffectsHelper::effects);
}

void SpecialEffectsHelper::ExplosionEffect(int32_t index, platform::Vec3 position, platform::Quat rotation) {
  // With 3 effects the valid indices are 0 to 2. Negative values are stopped first, so the cast
  // sees none.
  if (index < 0 || static_cast<size_t>(index) >= effects.size()) {
    platform::Log::Warning("ExplosionEffect of " + Object().Path() + ": no effect " + std::to_string(index));
    return;
  }
  instantiate(effects[index], position, rotation);
}

void SpecialEffectsHelper::GenRandomExplosionEffect(platform::Vec3 position, platform::Quat rotation) {
  // An empty list has no index to draw, so it must be caught before the random pick.
  if (effects.empty()) {
    platform::Log::Warning("GenRandomExplosionEffect of " + Object().Path() + ": no effects");
    return;
  }
  instantiate(effects[platform::Random::Range(0, static_cast<int32_t>(effects.size()))], position, rotation);
}

void SpecialEffectsHelper::OnCreate() {
  // A second spawner does not replace the first while Instance is set.
  if (!Instance) Instance = this;
}

platform::ParticleEffect* SpecialEffectsHelper::instantiate(const platform::TemplateRef& prefab,
                                                            platform::Vec3 position, platform::Quat rotation) {
  // The depth is dropped to keep effects on the z = 0 plane: (3, 2, 5) spawns at (3, 2, 0).
  platform::SceneObject* copy = platform::Spawn(prefab, {position.x, position.y, 0}, rotation);
  if (!copy) return nullptr;
  auto* effect = copy->GetComponentInChildren<platform::ParticleEffect>(true);
  if (!effect) {
    platform::Log::Warning("SpecialEffectsHelper: template \"" + prefab.name + "\" has no particle effect");
    return nullptr;
  }
  effect->SetSortingLayer("Effect");
  // The copy lives as long as one particle does.
  copy->GetWorld().Destroy(copy, effect->startLifetime);
  return effect;
}

}  // namespace game
