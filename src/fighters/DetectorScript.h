// The trigger area in front of a teleporting enemy that tells it about the player's skill objects.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class TeleportEnemy;

class DetectorScript : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DetectorScript>& c);

  float MAX_COOLDOWN = 3;
  platform::Ref<TeleportEnemy> enemy;
  bool hasTeleport = false;
  float cooldown = 0;

  void OnTriggerEnter(platform::Collider2D& other) override;
  void OnFrame() override;
};

}  // namespace game
