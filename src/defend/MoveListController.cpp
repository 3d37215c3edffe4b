// The move list.
#include "defend/MoveListController.h"

#include <algorithm>

#include "attack/ResultTextControler.h"
#include "audio/SoundManager.h"
#include "common/MatchHooks.h"
#include "common/TypeText.h"
#include "defend/ArrowScript.h"
#include "defend/DefendCounter.h"
#include "fighters/EnemyControler.h"
#include "fighters/HitImpact.h"
#include "fighters/PlayerControler.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"

namespace game {

// Runs one defend exchange each time its object is enabled: the countdown starts, a random row of
// arrows is dealt, and OnFrame matches each tap's screen half against the current arrow. The last
// right tap, the first wrong one or DefendCounter running out leads to ProcessWhenFinishMove. That
// starts the enemy's attack, the player's defence on success, and the routine that hides the row.
// canPress is true only between the deal and the outcome.
platform::Ref<MoveListController> MoveListController::instance;

bool MoveListController::MatchPaused() {
  MatchHooks* match = MatchHooks::Live();
  return match && match->MatchState() == GameState::Paused;
}

// A tap exactly on the middle has no side and gives an empty string, which OnFrame ignores instead
// of failing the row: on a width of 1080, x = 540 counts as neither.
std::string MoveListController::TappedSide() {
  float x = platform::Input::PointerPosition().x;
  int half = platform::Input::ScreenWidth() / 2;
  if (x > static_cast<float>(half)) return "right";
  if (x < static_cast<float>(half)) return "left";
  return {};
}

// Judges the tap by the moment it landed within the frame, not by the frame's end. With no
// counter, or one already switched off, there is no limit to miss.
bool MoveListController::TapBeforeRunOut() const {
  platform::SceneObject* counterObject = bossCounter.Get();
  DefendCounter* counter = counterObject ? counterObject->GetComponent<DefendCounter>() : nullptr;
  return !counter || !counterObject->ActiveSelf() || counter->RunningAt(platform::Input::PointerDownOffset());
}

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

void MoveListController::InitMoveList() {
  if (numArrow > static_cast<int32_t>(arrows.size()))
    platform::Log::Error("MoveListController on " + Object().Path() + ": numArrow is " + std::to_string(numArrow) +
                         " but arrows holds " + std::to_string(arrows.size()) + "; the row is shorter");
  // OnFrame uses the same minimum, so a row can still be completed when numArrow exceeds the list:
  // 5 asked for with 4 present makes a row of 4.
  int32_t count = std::min(numArrow, static_cast<int32_t>(arrows.size()));
  for (int32_t i = 0; i < count; ++i) {
    ArrowScript* arrow = arrows[i].Get();
    if (!arrow) {
      platform::Log::Error("MoveListController on " + Object().Path() + ": arrows[" + std::to_string(i) +
                           "] is not set");
      continue;
    }
    arrow->Object().SetActive(true);
    float v = platform::Random::Value();
    arrow->SetSPrite(v >= 0.5f ? "right" : "left");
  }
  canPress = true;
}

void MoveListController::ProcessWhenFinishMove(bool isSuccess) {
  // Switching the counter off runs its OnDisable, which stays silent while time is left or when it
  // was holding on for this tap, so a finished row is not reported a second time as a failure.
  if (platform::SceneObject* counter = bossCounter.Get()) counter->SetActive(false);
  // The row stays visible until HideMoveList ends, and taps during that time must not be judged.
  canPress = false;
  // The special attack comes on either outcome; success only adds the player's Defend routine
  // below.
  if (EnemyControler* enemy = EnemyControler::instance.Get())
    enemy->StartRoutine("SpecialAttack");
  else
    platform::Log::Error("MoveListController on " + Object().Path() + ": no enemy to make its special attack");
  StartRoutine("HideMoveList");
  if (!isSuccess) HitImpact::Buzz(HitImpact::FAIL_BUZZ_MS);
  if (isSuccess) {
    if (PlayerControler* player = PlayerControler::instance.Get())
      player->StartRoutine("Defend");
    else
      platform::Log::Error("MoveListController on " + Object().Path() + ": no player fighter to defend");
  }
  if (ResultTextControler* result = ResultTextControler::instance.Get())
    result->ShowInfoText(isSuccess ? TypeText::TYPE_SUCCESS : TypeText::TYPE_FAIL);
  else
    platform::Log::Error("MoveListController on " + Object().Path() + ": no result feedback to show the outcome");
}

platform::Routine MoveListController::HideMoveList() {
  // Leaves the tapped arrows on view for a second. Disabling the object afterwards is what lets
  // the next enabling deal a new row.
  co_await platform::WaitSeconds(1);
  Object().SetActive(false);
}

void MoveListController::OnCreate() { instance = this; }

void MoveListController::OnEnable() {
  // Enabling the counter refills its progress and moves it to its next speed, so this must happen
  // once per exchange.
  if (platform::SceneObject* counter = bossCounter.Get())
    counter->SetActive(true);
  else
    platform::Log::Error("MoveListController on " + Object().Path() + ": bossCounter is not set; no countdown");
  InitMoveList();
  currentStep = 0;
}

// The whole screen counts, except a press that a widget took (the pause button).
void MoveListController::OnFrame() {
  if (!canPress || !platform::Input::WorldPointerDown() || MatchPaused() || !TapBeforeRunOut()) return;
  std::string side = TappedSide();
  if (side.empty()) return;
  int32_t count = std::min(numArrow, static_cast<int32_t>(arrows.size()));
  ArrowScript* arrow = currentStep >= 0 && currentStep < count ? arrows[currentStep].Get() : nullptr;
  if (!arrow) return;  // reported when the row was dealt
  if (side == arrow->currentDirection) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
    arrow->SetSpriteWhenPress(true);
    ++currentStep;
    // currentStep has just moved past the tapped arrow, so it equals count only after the last
    // one: in a row of 3 the third right tap takes it from 2 to 3.
    if (currentStep == count) ProcessWhenFinishMove(true);
  } else {
    arrow->SetSpriteWhenPress(false);
    // One wrong tap fails the whole row, whatever arrows are left.
    ProcessWhenFinishMove(false);
  }
}

}  // namespace game
