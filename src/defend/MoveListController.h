// The defend exchange: a row of left/right arrows tapped in turn against a countdown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace game {

class ArrowScript;

class MoveListController : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<MoveListController>& c);

  int32_t numArrow = 0;
  std::vector<platform::Ref<ArrowScript>> arrows;
  int32_t currentStep = 0;
  bool canPress = true;
  static platform::Ref<MoveListController> instance;
  platform::Ref<platform::SceneObject> bossCounter;
  int32_t numSkillOfPlayer = 1;
  std::string skillName = "Skill2";

  void InitMoveList();
  void ProcessWhenFinishMove(bool isSuccess);
  platform::Routine HideMoveList();

  void OnCreate() override;
  // Activating the row opens a defend exchange.
  void OnEnable() override;
  void OnFrame() override;

 protected:
  static bool MatchPaused();
  // "right" or "left" for the half of the screen tapped; empty for a tap on the middle line.
  static std::string TappedSide();
  // This frame's tap landed while the countdown still ran (or there is none to run out).
  bool TapBeforeRunOut() const;
};

}  // namespace game
