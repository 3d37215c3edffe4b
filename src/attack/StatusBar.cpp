// The attack timing bar.
#include "attack/StatusBar.h"

#include "attack/MovingPart.h"

namespace game {

platform::Ref<StatusBar> StatusBar::instance;

void StatusBar::Describe(platform::ClassInfo<StatusBar>& c) {
  c.Field("movingPart", &StatusBar::movingPart);
  c.Field("targetPart", &StatusBar::targetPart);
  c.Field("currentSpeed", &StatusBar::currentSpeed);
  c.Field("topLeft", &StatusBar::topLeft);
  c.Field("topRight", &StatusBar::topRight);
  c.Field("startPosition", &StatusBar::startPosition);
  c.Field("delayBeforeNextRound", &StatusBar::delayBeforeNextRound);
  c.Field("maxRound", &StatusBar::maxRound);
  c.Field("currentRound", &StatusBar::currentRound);
  c.Field("currentModeOfMovingPart", &StatusBar::currentModeOfMovingPart);
  c.Field("currentIndexInMode", &StatusBar::currentIndexInMode);
  c.Field("maxRoundInCurrentMode", &StatusBar::maxRoundInCurrentMode);
  c.Field("speedOfMode123", &StatusBar::speedOfMode123);
  c.Field("canTap", &StatusBar::canTap);
  c.Field("startDelay", &StatusBar::startDelay);
  c.Field("readyText", &StatusBar::readyText);

  c.Operation("OnTapEvent", &StatusBar::OnTapEvent);
  c.Operation("ResetStatusBar", &StatusBar::ResetStatusBar);
  c.Routine("OnStart", &StatusBar::OnStart);
}

void StatusBar::OnTapEvent() {}
bool StatusBar::CheckTapResult() { return false; }
void StatusBar::ResetStatusBar() {}
void StatusBar::OnCreate() {}
void StatusBar::OnFirstFrame() {}
void StatusBar::SetcurrentcurrentSpeedAndTargetWidth() {}
void StatusBar::SwitchMode() {}
platform::Routine StatusBar::OnStart() { co_return; }

}  // namespace game
