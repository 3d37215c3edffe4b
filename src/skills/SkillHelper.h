// The skill spawner on a fighter: its animation calls these by name to switch on or spawn the
// skill's objects and effects, and to slow time around a finishing move.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"
#include "skills/ObjectOrTemplate.h"

namespace game {

class SkillHelper : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SkillHelper>& c);

  // objects[i] pairs with its spawn point transforms[i].
  std::vector<ObjectOrTemplate> objects;
  std::vector<platform::Ref<platform::SceneObject>> transforms;
  platform::TemplateRef coinItem;
  platform::Ref<platform::SceneObject> extraEffect;
  platform::Ref<platform::SceneObject> extraEffect2;

  void SumonObject(int32_t i);
  void SumonDestroyableObject(int32_t i);
  void GenCoin(platform::Vec3 position);
  void ShowExtraEffect();
  void ShowExtraEffect2();
  void SlowTimeScale();
  void NormalTimeScale();

  // Whether a copy spawned by SumonDestroyableObject is still in the scene: a projectile in flight.
  bool HasLiveCopies();
  // Counts a copy that another script of the fighter spawned for its skill as one in flight.
  void Track(platform::SceneObject* copy);

 private:
  std::vector<platform::Ref<platform::SceneObject>> copies_;
};

}  // namespace game
