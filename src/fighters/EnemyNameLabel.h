// The current enemy's name on the match screen, above its health bar: the enemy template's name,
// or the display name the table pairs with it, in capitals; it follows each new enemy.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class EnemyControler;

class EnemyNameLabel : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<EnemyNameLabel>& c);

  // displayNames[i] is shown for the enemy named templateNames[i]; an enemy not in the table
  // shows its own name.
  std::vector<std::string> templateNames;
  std::vector<std::string> displayNames;

  std::string DisplayNameOf(const std::string& enemyName) const;

  void OnCreate() override;
  void OnFrame() override;

 private:
  platform::Ref<EnemyControler> shown_;
};

}  // namespace game
