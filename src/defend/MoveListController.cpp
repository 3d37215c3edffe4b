// The move list.
#include "defend/MoveListController.h"

#include "defend/ArrowScript.h"

namespace game {

platform::Ref<MoveListController> MoveListController::instance;

void MoveListController::Describe(platform::ClassInfo<MoveListController>& c) {
  c.Field("numArrow", &MoveListController::numArrow);
  c.Field("arrows", &MoveListController::arrows);
  c.Field("currentStep", &MoveListController::currentStep);
  c.Field("canPress", &MoveListController::canPress);
  c.Field("bossCounter", &MoveListController::bossCounter);
  c.Field("numSkillOfPlayer", &MoveListController::numSkillOfPlayer);
  c.Field("skillName", &MoveListController::skillName);

  c.Operation("InitMoveList", &MoveListController::InitMoveList);
  c.Operation("ProcessWhenFinishMove", &MoveListController::ProcessWhenFinishMove);
  c.Routine("HideMoveList", &MoveListController::HideMoveList);
}

void MoveListController::InitMoveList() {}
void MoveListController::ProcessWhenFinishMove(bool) {}
platform::Routine MoveListController::HideMoveList() { co_return; }
void MoveListController::OnCreate() {}
void MoveListController::OnEnable() {}
void MoveListController::OnFrame() {}

}  // namespace game
