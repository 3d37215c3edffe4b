// The match controller's guard.
#include "match/PrevenAutoDisableScript.h"

namespace game {

void PrevenAutoDisableScript::Describe(platform::ClassInfo<PrevenAutoDisableScript>& c) {
  c.Field("gameControler", &PrevenAutoDisableScript::gameControler);
}

void PrevenAutoDisableScript::OnFirstFrame() {}

}  // namespace game
