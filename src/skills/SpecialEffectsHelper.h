// Spawns short-lived particle effects on the effect drawing layer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform { class ParticleEffect; }

namespace game {

class SpecialEffectsHelper : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SpecialEffectsHelper>& c);
  // Set at creation only while empty; a later copy stays an ordinary script.
  static platform::Ref<SpecialEffectsHelper> Instance;

  std::vector<platform::TemplateRef> effects;

  void ExplosionEffect(int32_t index, platform::Vec3 position, platform::Quat rotation);
  void GenRandomExplosionEffect(platform::Vec3 position, platform::Quat rotation);

  void OnCreate() override;

 private:
  platform::ParticleEffect* instantiate(const platform::TemplateRef& prefab, platform::Vec3 position,
                                        platform::Quat rotation);
};

}  // namespace game
