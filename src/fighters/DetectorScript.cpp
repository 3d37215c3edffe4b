// The teleport detector.
#include "fighters/DetectorScript.h"

#include "fighters/MoveQueries.h"
#include "fighters/TeleportEnemy.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace game {

void DetectorScript::Describe(platform::ClassInfo<DetectorScript>& c) {
  c.Field("MAX_COOLDOWN", &DetectorScript::MAX_COOLDOWN);
  c.Field("enemy", &DetectorScript::enemy);
  c.Field("hasTeleport", &DetectorScript::hasTeleport);
  c.Field("cooldown", &DetectorScript::cooldown);
}

void DetectorScript::OnTriggerEnter(platform::Collider2D& other) {
  platform::SceneObject& o = other.Object();
  if (o.tag != "Skill") return;
  // Only the player's skill objects; the enemy's own pass by.
  if (MoveQueries::SkillSide(o) != MoveQueries::Side::Player) return;
  if (hasTeleport) return;
  cooldown = MAX_COOLDOWN;
  if (TeleportEnemy* e = enemy.Get()) e->Teleport();
  hasTeleport = true;
}

// Quiet for MAX_COOLDOWN after each detection, whether or not the enemy went.
void DetectorScript::OnFrame() {
  if (!hasTeleport) return;
  cooldown -= platform::Time::Delta();
  if (cooldown < 0) hasTeleport = false;
}

}  // namespace game
