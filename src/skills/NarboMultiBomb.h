// The multi-bomb on a fighter: its animation throws small bombs one by one, then the whole game
// slows for the finishing part, and the final pose comes with normal speed again.
#pragma once

#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace game {

class NarboMultiBomb : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<NarboMultiBomb>& c);

  float skillCenterTime = 0;  // real seconds of the slowed finishing part
  platform::TemplateRef miniBomb;
  platform::Ref<platform::SceneObject> miniBombTransform;
  float delayBeforeCanGetHit = 0;
  float timescale = 1;

  void SumonMiniBomb();
  platform::Routine FinishSkillMultiBomb();
};

}  // namespace game
