// An arrow of the defend row.
#include "defend/ArrowScript.h"

namespace game {

void ArrowScript::Describe(platform::ClassInfo<ArrowScript>& c) {
  c.Field("sprites", &ArrowScript::sprites);
  c.Field("currentDirection", &ArrowScript::currentDirection);
  c.Field("percentInvert", &ArrowScript::percentInvert);
  c.Field("isInTutorial", &ArrowScript::isInTutorial);

  c.Operation("SetSPrite", &ArrowScript::SetSPrite);
  c.Operation("SetSpriteWhenPress", &ArrowScript::SetSpriteWhenPress);
}

void ArrowScript::SetSPrite(const std::string&) {}
void ArrowScript::SetSpriteWhenPress(bool) {}
void ArrowScript::OnCreate() {}

}  // namespace game
