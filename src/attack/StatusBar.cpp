// The attack timing bar.
#include "attack/StatusBar.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "attack/MovingPart.h"
#include "attack/ResultTextControler.h"
#include "audio/SoundManager.h"
#include "common/MatchStats.h"
#include "common/TypeText.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "match/GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"

namespace game {

namespace {

using platform::Log;
using platform::Random;

// A bar whose scene gives it no speeds still moves its marker, at about the pace of mode 4.
constexpr float FALLBACK_SPEED = 2.0f;
constexpr float TARGET_DEPTH = -1.0f;

int32_t CurrentScore(const StatusBar& bar) {
  if (GameController* gc = GameController::Instance.Get()) return gc->score;
  Log::Warning("StatusBar on " + bar.GetObject().Path() + ": no match controller; the schedule reads score 0");
  return 0;
}

float ModeOneBonus(int32_t score) {
  if (score >= 11 && score <= 19) return 0.4f;
  if (score >= 21) return 0.7f;
  return 0;
}

// The redraw once the speed index passes the cap draws from 2 to the cap. Before the first
// pattern switch the cap keeps its scene value (0 by default), an empty range for which our
// draw gives its lower bound 2; with a short speed list that would read past its end, so an
// empty draw is kept inside the list (0 for an empty one, whose speed has its own fallback).
int32_t RedrawSpeedIndex(int32_t cap, size_t listSize) {
  if (cap >= 2) return Random::Range(2, static_cast<int32_t>(std::min<int64_t>(int64_t{cap} + 1, INT32_MAX)));
  int32_t last = listSize == 0 ? 0 : static_cast<int32_t>(listSize) - 1;
  return std::min(2, last);
}

// The speed list's entry for the current index; a scene with a short list is told so in the log.
float ListSpeed(const StatusBar& bar) {
  const auto& speeds = bar.speedOfMode123;
  if (speeds.empty()) {
    Log::Warning("StatusBar on " + bar.GetObject().Path() + ": speedOfMode123 is empty; the marker moves at " +
                 std::to_string(FALLBACK_SPEED));
    return FALLBACK_SPEED;
  }
  int32_t last = static_cast<int32_t>(speeds.size()) - 1;
  if (bar.currentIndexInMode < 0 || bar.currentIndexInMode > last)
    Log::Warning("StatusBar on " + bar.GetObject().Path() + ": speedOfMode123 has no entry " +
                 std::to_string(bar.currentIndexInMode) + "; the nearest one is used");
  return speeds[static_cast<size_t>(std::clamp(bar.currentIndexInMode, 0, last))];
}

// The zone's horizontal scale is its width.
void SetTargetWidth(const StatusBar& bar, float width) {
  if (!bar.targetPart) return;
  platform::Vec3 s = bar.targetPart->transform.LocalScale();
  bar.targetPart->transform.SetLocalScale({width, s.y, 0});
}

bool BoxBounds(const StatusBar& bar, const platform::Ref<platform::SceneObject>& o, const char* field,
               platform::Bounds2D& out) {
  auto* box = o ? o->GetComponent<platform::BoxCollider2D>() : nullptr;
  if (!box) {
    Log::Error("StatusBar on " + bar.GetObject().Path() + ": " + field + " has no BoxCollider2D; the tap misses");
    return false;
  }
  out = box->Bounds();
  return true;
}

}  // namespace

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

void StatusBar::OnCreate() { instance = this; }

void StatusBar::OnFirstFrame() {
  PrepareFirstExchange();
  StartRoutine("OnStart");
}

void StatusBar::PrepareFirstExchange() {
  currentRound = 0;
  currentModeOfMovingPart = Random::Range(1, 3);
  maxRound = Random::Range(3, 5);
  movingPartScript = movingPart ? movingPart->GetComponent<MovingPart>() : nullptr;
  if (!movingPartScript)
    Log::Error((Class() ? Class()->name : std::string("StatusBar")) + " on " + GetObject().Path() +
               ": movingPart has no MovingPart; the marker cannot move");
}

bool StatusBar::WorldTapForTheBar() {
  if (!platform::Input::WorldPointerDown()) return false;
  int h = platform::Input::ScreenHeight();
  if (!(platform::Input::PointerPosition().y < static_cast<float>((4 * h) / 5))) return false;
  GameController* gc = GameController::Instance.Get();
  return gc && gc->GSM && gc->GSM->gameState == GameState::Playing;
}

platform::Routine StatusBar::OnStart() {
  co_await platform::WaitSeconds(0.1f);
  if (readyText) readyText->SetActive(true);
  co_await platform::WaitSeconds(startDelay);
  canTap = true;
  // The match's first exchange opens here, not through NextRound.
  if (GameController* gc = GameController::Instance.Get(); gc && !gc->isTutorial) MatchStats::ExchangeOpened();
  if (movingPartScript) movingPartScript->SetEnabled(true);
  // The first exchange keeps the zone and the marker where the scene put them.
  SetcurrentcurrentSpeedAndTargetWidth();
}

void StatusBar::ResetStatusBar() {
  if (topLeft && topRight && targetPart) {
    float x = Random::Range(topLeft->transform.Position().x, topRight->transform.Position().x);
    platform::Vec3 at = targetPart->transform.Position();
    targetPart->transform.SetPosition({x, at.y, TARGET_DEPTH});
  } else {
    Log::Error("StatusBar on " + GetObject().Path() + ": targetPart, topLeft or topRight is missing; the zone stays");
  }
  if (movingPart && startPosition) movingPart->transform.SetPosition(startPosition->transform.Position());
  SetcurrentcurrentSpeedAndTargetWidth();
}

void StatusBar::SetcurrentcurrentSpeedAndTargetWidth() {
  if (++currentRound > maxRound) SwitchMode();
  int32_t score = CurrentScore(*this);
  switch (currentModeOfMovingPart) {
    case 1: currentSpeed = ListSpeed(*this) + ModeOneBonus(score); SetTargetWidth(*this, 1.0f); break;
    case 2: currentSpeed = ListSpeed(*this) + (score >= 16 ? 0.2f : 0.0f); SetTargetWidth(*this, 0.7f); break;
    case 3: currentSpeed = ListSpeed(*this); SetTargetWidth(*this, 0.45f); break;
    case 4:
      SetTargetWidth(*this, 0.3f);
      currentSpeed = score < 16 ? Random::Range(1.8f, 2.3f) : Random::Range(2.1f, 2.6f);
      break;
    case 5:
      SetTargetWidth(*this, static_cast<float>(Random::Range(4, 6)) / 10.0f);
      currentSpeed = static_cast<float>(Random::Range(3, 6));
      break;
    default: break;
  }
  if (++currentIndexInMode > maxRoundInCurrentMode)
    currentIndexInMode = RedrawSpeedIndex(maxRoundInCurrentMode, speedOfMode123.size());
  // A reset may come before the bar's first frame has looked the marker up.
  if (!movingPartScript && movingPart) movingPartScript = movingPart->GetComponent<MovingPart>();
  if (movingPartScript) movingPartScript->SetSpeed(currentSpeed);
}

void StatusBar::SwitchMode() {
  currentRound = 0;
  currentModeOfMovingPart = Random::Range(1, 6);
  maxRound = currentModeOfMovingPart == 3 ? Random::Range(1, 3) : Random::Range(3, 6);
  currentIndexInMode = 0;
  switch (currentModeOfMovingPart) {
    case 1: currentIndexInMode = Random::Range(0, 3); maxRoundInCurrentMode = 3; break;
    case 2: currentIndexInMode = Random::Range(0, 2); maxRoundInCurrentMode = 3; break;
    case 3: maxRoundInCurrentMode = 2; break;
    case 4: maxRoundInCurrentMode = 2; break;
    case 5: currentIndexInMode = Random::Range(0, 3); maxRoundInCurrentMode = 5; break;
    default: break;
  }
}

bool StatusBar::CheckTapResult() {
  platform::Bounds2D marker, target;
  if (!BoxBounds(*this, movingPart, "movingPart", marker) || !BoxBounds(*this, targetPart, "targetPart", target))
    return false;
  // Only the horizontal extent counts, and edges that merely touch are a miss.
  return marker.max.x > target.min.x && marker.min.x < target.max.x;
}

void StatusBar::OnTapEvent() {
  canTap = false;
  bool hit = CheckTapResult();
  if (ResultTextControler* results = ResultTextControler::instance.Get())
    results->ShowInfoText(hit ? TypeText::TYPE_ATTACK : TypeText::TYPE_MISS);
  else
    Log::Warning("StatusBar: no result feedback to show the tap's result");
  SoundManager* sound = SoundManager::Instance.Get();
  if (hit) {
    if (PlayerControler* player = PlayerControler::instance.Get()) player->Attack();
    else Log::Warning("StatusBar: a hit, but there is no player fighter to attack");
    if (GameController* gc = GameController::Instance.Get()) gc->IncreaseScore();
    if (sound) sound->MakeAttackSound();
  } else {
    if (EnemyControler* enemy = EnemyControler::instance.Get()) enemy->StartRoutine("Attack");
    else Log::Warning("StatusBar: a miss, but there is no enemy to attack");
    if (sound) sound->MissSound();
  }
}

}  // namespace game
