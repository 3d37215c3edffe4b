// Makes sure the match controller script is enabled once the match scene runs.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class PrevenAutoDisableScript : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<PrevenAutoDisableScript>& c);

  platform::Ref<platform::SceneObject> gameControler;

  void OnFirstFrame() override;
};

}  // namespace game
