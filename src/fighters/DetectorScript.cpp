// The teleport detector.
#include "fighters/DetectorScript.h"

#include "fighters/TeleportEnemy.h"

namespace game {

void DetectorScript::Describe(platform::ClassInfo<DetectorScript>& c) {
  c.Field("MAX_COOLDOWN", &DetectorScript::MAX_COOLDOWN);
  c.Field("enemy", &DetectorScript::enemy);
  c.Field("hasTeleport", &DetectorScript::hasTeleport);
  c.Field("cooldown", &DetectorScript::cooldown);
}

void DetectorScript::OnTriggerEnter(platform::Collider2D&) {}
void DetectorScript::OnFrame() {}

}  // namespace game
