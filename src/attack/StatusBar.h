// The attack timing bar: places the target zone, sets the marker's speed and the zone's width
// from a schedule that hardens with the score, and judges each tap.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace game {

class MovingPart;

class StatusBar : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<StatusBar>& c);
  static platform::Ref<StatusBar> instance;

  platform::Ref<platform::SceneObject> movingPart;
  platform::Ref<platform::SceneObject> targetPart;
  platform::Ref<MovingPart> movingPartScript;
  float currentSpeed = 0;
  platform::Ref<platform::SceneObject> topLeft;
  platform::Ref<platform::SceneObject> topRight;
  platform::Ref<platform::SceneObject> startPosition;
  float delayBeforeNextRound = 0;
  int32_t maxRound = 0;
  int32_t currentRound = 0;
  int32_t currentModeOfMovingPart = 0;
  int32_t currentIndexInMode = 0;
  int32_t maxRoundInCurrentMode = 0;
  std::vector<float> speedOfMode123;
  bool canTap = false;
  float startDelay = 0;
  platform::Ref<platform::SceneObject> readyText;

  void OnTapEvent();
  bool CheckTapResult();
  // A tap no widget took went down this frame below the top fifth of the screen (where the
  // match's buttons sit), during play: the taps the bar judges while it waits for one.
  static bool WorldTapForTheBar();
  void ResetStatusBar();

  void OnCreate() override;
  // The tutorial bar replaces this start-up with its own.
  void OnFirstFrame() override;

 protected:
  // The first exchange's pattern and the marker's script, shared with the tutorial's start-up.
  void PrepareFirstExchange();

 private:
  void SetcurrentcurrentSpeedAndTargetWidth();
  void SwitchMode();
  platform::Routine OnStart();
};

}  // namespace game
