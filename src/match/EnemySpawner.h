// Places a random enemy at the start of the match and after each enemy's end.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class EnemySpawner : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<EnemySpawner>& c);

  std::vector<platform::TemplateRef> enemies;
  static platform::Ref<EnemySpawner> instance;
  platform::Ref<platform::SceneObject> spawnPoint;
  bool isTest = false;
  int32_t testEnemyIndex = 0;

  void GenEnemy();

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
