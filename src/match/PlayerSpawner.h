// Places the fighter chosen in the roster at the start of the match.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class PlayerSpawner : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<PlayerSpawner>& c);

  // One fighter template per roster entry, indexed by the stored fighter index.
  std::vector<platform::TemplateRef> players;
  static platform::Ref<PlayerSpawner> instance;
  platform::Ref<platform::SceneObject> spawnPoint;

  void GenPlayer(int32_t index);

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
