// The match controller's guard.
#include "match/PrevenAutoDisableScript.h"

#include "match/GameController.h"
#include "platform/core/Log.h"

namespace game {

// On its first frame, finds the GameController on the object that gameControler refers to and
// enables it; an unset reference or a missing component ends in a warning instead.
void PrevenAutoDisableScript::Describe(platform::ClassInfo<PrevenAutoDisableScript>& c) {
  c.Field("gameControler", &PrevenAutoDisableScript::gameControler);
}

void PrevenAutoDisableScript::OnFirstFrame() {
  GameController* controller = gameControler ? gameControler->GetComponent<GameController>() : nullptr;
  if (controller) controller->SetEnabled(true);
  else platform::Log::Warning("PrevenAutoDisableScript: no GameController on gameControler");
}

}  // namespace game
