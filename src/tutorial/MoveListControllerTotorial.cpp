// The tutorial's arrow row.
#include "tutorial/MoveListControllerTotorial.h"

#include <algorithm>
#include <string>

#include "attack/ResultTextControler.h"
#include "audio/SoundManager.h"
#include "common/TypeText.h"
#include "defend/ArrowScript.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "tutorial/HowToDefendPanel.h"
#include "tutorial/TutorialController.h"

namespace game {

using platform::Log;

namespace {

// Plays the defend lesson. Enabling the object deals a row and overwrites it with the arrows
// pictured in the explanation; each frame then points a hand at the current arrow and accepts a
// tap only on the matching side. The last accepted tap closes input, puts the player into defence,
// starts the enemy's attack and asks the guide for the closing panel. The row, the step counter
// and canPress are shared with the base class.
void SetActive(const platform::Ref<platform::SceneObject>& o, bool active) {
  if (o) o->SetActive(active);
}

}  // namespace

void MoveListControllerTotorial::Describe(platform::ClassInfo<MoveListControllerTotorial>& c) {
  c.Base<MoveListController>();
  c.Field("howToDefendPanel", &MoveListControllerTotorial::howToDefendPanel);
  c.Field("delayTime", &MoveListControllerTotorial::delayTime);
  c.Field("lefthadn", &MoveListControllerTotorial::lefthadn);
  c.Field("righthand", &MoveListControllerTotorial::righthand);

  c.Operation("ShowLeftHand", &MoveListControllerTotorial::ShowLeftHand);
  c.Operation("ShowRightHand", &MoveListControllerTotorial::ShowRightHand);
  c.Operation("ProcessWhenFinishMove", &MoveListControllerTotorial::ProcessWhenFinishMove);
}

// The deal has to come first, because TakeTheShownRow only overwrites arrows it can match and the
// others keep their dealt direction. Resetting the step makes a row that is enabled again start
// from its first arrow.
void MoveListControllerTotorial::OnEnable() {
  InitMoveList();
  TakeTheShownRow();
  currentStep = 0;
}

// The row under the defend explanation is the lesson: the row played is that one, arrow by
// arrow, recognised by the arrows' own left and right pictures.
void MoveListControllerTotorial::TakeTheShownRow() {
  HowToDefendPanel* panel = howToDefendPanel.Get();
  platform::SceneObject* still = panel ? panel->dumbDefendArrowBar.Get() : nullptr;
  if (!still) return;
  // Guards against a row with fewer slots than numArrow: with numArrow 4 and 3 slots, only arrows
  // 0 to 2 are copied.
  int32_t count = std::min(numArrow, static_cast<int32_t>(arrows.size()));
  for (int32_t i = 0; i < count; ++i) {
    ArrowScript* arrow = arrows[static_cast<size_t>(i)].Get();
    // The pictures are found by child name, Arrow0, Arrow1 and so on, so those names must follow
    // the order of the arrows list.
    platform::SceneObject* shown = still->FindChild("Arrow" + std::to_string(i));
    auto* picture = shown ? shown->GetComponent<platform::SpriteRenderer>() : nullptr;
    // Both sprites are needed for the comparison: index 0 is the left picture, index 1 the right
    // one.
    if (!arrow || !picture || arrow->sprites.size() < 2) continue;
    if (picture->Sprite() == arrow->sprites[0]) arrow->SetSPrite("left");
    else if (picture->Sprite() == arrow->sprites[1]) arrow->SetSPrite("right");
    else Log::Warning("MoveListControllerTotorial: " + shown->Path() + " shows neither arrow; that arrow is dealt at random");
  }
}

// Each of the two hand methods also switches the other hand off, so both signs never show
// together.
void MoveListControllerTotorial::ShowLeftHand() {
  SetActive(lefthadn, true);
  SetActive(righthand, false);
}

void MoveListControllerTotorial::ShowRightHand() {
  SetActive(righthand, true);
  SetActive(lefthadn, false);
}

void MoveListControllerTotorial::FollowCurrentArrow() {
  // Past the last arrow the hands are left alone; otherwise this per-frame call would bring back a
  // hand that ProcessWhenFinishMove has just hidden.
  if (currentStep >= numArrow || currentStep >= static_cast<int32_t>(arrows.size())) return;
  ArrowScript* arrow = arrows[static_cast<size_t>(currentStep)].Get();
  if (arrow && arrow->currentDirection == "right") ShowRightHand();
  else ShowLeftHand();
}

void MoveListControllerTotorial::OnFrame() {
  FollowCurrentArrow();
  if (!canPress || !platform::Input::WorldPointerDown() || MatchPaused()) return;
  std::string side = TappedSide();
  if (side.empty()) return;
  int32_t count = std::min(numArrow, static_cast<int32_t>(arrows.size()));
  // A step outside the row gives a null arrow, which the next check turns into an ignored tap.
  ArrowScript* arrow = currentStep >= 0 && currentStep < count ? arrows[static_cast<size_t>(currentStep)].Get() : nullptr;
  // A wrong side teaches nothing by failing: the tap is simply not taken.
  if (!arrow || side != arrow->currentDirection) return;
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  arrow->SetSpriteWhenPress(true);
  ++currentStep;
  // In a row of 3, the third correct tap moves currentStep from 2 to 3 and finishes the lesson.
  if (currentStep == count) ProcessWhenFinishMove(true);
}

// isSuccess only selects the result text; the defence, the attack and the closing panel follow
// either way. Each partner is checked separately, so a missing one does not stop the later steps.
void MoveListControllerTotorial::ProcessWhenFinishMove(bool isSuccess) {
  SetActive(lefthadn, false);
  SetActive(righthand, false);
  // Closed before the hiding routine starts, so no further tap is taken while the row is still on
  // screen.
  canPress = false;
  StartRoutine("HideMoveList");
  if (PlayerControler* player = PlayerControler::instance.Get()) {
    // Set before the enemy's attack is started below, so the player is already defending when it
    // begins.
    player->isDefend = true;
    if (player->animator) player->animator->Play("Defend");
  } else {
    Log::Error("MoveListControllerTotorial on " + GetObject().Path() + ": no player fighter to defend");
  }
  if (ResultTextControler* result = ResultTextControler::instance.Get())
    result->ShowInfoText(isSuccess ? TypeText::TYPE_SUCCESS : TypeText::TYPE_FAIL);
  if (EnemyControler* enemy = EnemyControler::instance.Get()) enemy->StartRoutine("Attack");
  else Log::Error("MoveListControllerTotorial on " + GetObject().Path() + ": no enemy to attack");
  if (TutorialController* guide = TutorialController::instance.Get()) guide->ShowFinishPanel();
  else Log::Error("MoveListControllerTotorial: no tutorial controller to show the closing panel");
}

}  // namespace game
