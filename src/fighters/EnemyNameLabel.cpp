// The enemy's name above its health bar.
#include "fighters/EnemyNameLabel.h"

#include <cctype>

#include "fighters/EnemyControler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace game {

// Watches the shared current enemy and, when it changes, writes that enemy's name in capitals into
// the Text on the same object. OnFrame compares the enemy with the one last shown, so the table
// lookup runs once per change and not on each frame.
void EnemyNameLabel::Describe(platform::ClassInfo<EnemyNameLabel>& c) {
  c.Field("templateNames", &EnemyNameLabel::templateNames);
  c.Field("displayNames", &EnemyNameLabel::displayNames);
}

std::string EnemyNameLabel::DisplayNameOf(const std::string& enemyName) const {
  std::string shown = enemyName;
  // Stops at the end of the shorter list. A later match overrides an earlier one, and an empty
  // display name leaves the enemy's own name standing.
  for (size_t i = 0; i < templateNames.size() && i < displayNames.size(); ++i)
    if (templateNames[i] == enemyName && !displayNames[i].empty()) shown = displayNames[i];
  // The cast matters because toupper is undefined for a negative char.
  for (char& ch : shown) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return shown;
}

void EnemyNameLabel::OnCreate() {
  if (!GetComponent<platform::Text>())
    platform::Log::Warning("EnemyNameLabel on " + GetObject().Path() + " has no Text to write the name in");
  if (templateNames.size() != displayNames.size())
    platform::Log::Warning("EnemyNameLabel on " + GetObject().Path() + ": templateNames and displayNames differ in length");
}

// Polled, so every way an enemy arrives (spawner, minion, tests) updates the name.
void EnemyNameLabel::OnFrame() {
  EnemyControler* enemy = EnemyControler::instance.Get();
  // With no current enemy the last name stays on screen.
  if (!enemy || shown_ == enemy) return;
  shown_ = enemy;
  if (auto* text = GetComponent<platform::Text>()) text->SetText(DisplayNameOf(enemy->GetObject().name));
}

}  // namespace game
