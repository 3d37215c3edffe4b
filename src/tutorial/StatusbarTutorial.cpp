// The tutorial's timing bar.
#include "tutorial/StatusbarTutorial.h"

#include "attack/MovingPart.h"
#include "attack/ResultTextControler.h"
#include "audio/SoundManager.h"
#include "common/TypeText.h"
#include "fighters/PlayerControler.h"
#include "platform/core/Log.h"
#include "tutorial/HowToAttackPanel.h"
#include "tutorial/TutorialController.h"

namespace game {

using platform::Log;

// Runs the attack lesson as a chain of timed routines. The first frame prepares the bar and starts
// a short countdown, after which taps are accepted. One tap stops the marker and is judged: a hit
// makes the player attack and leads to the next panel, a miss brings the attack explanation back.
// canTap is the gate that ties these steps together.
platform::Ref<StatusbarTutorial> StatusbarTutorial::instance;

namespace {

void ShowResult(int32_t type) {
  if (ResultTextControler* results = ResultTextControler::instance.Get()) results->ShowInfoText(type);
  else Log::Warning("StatusbarTutorial: no result feedback to show the tap's result");
}

}  // namespace

void StatusbarTutorial::Describe(platform::ClassInfo<StatusbarTutorial>& c) {
  c.Base<StatusBar>();
  c.Field("howtoAtkPanel", &StatusbarTutorial::howtoAtkPanel);
  c.Field("delayTime", &StatusbarTutorial::delayTime);
  c.Field("delayToShowDefendTutorial", &StatusbarTutorial::delayToShowDefendTutorial);

  c.Operation("TapInTutorial", &StatusbarTutorial::TapInTutorial);
  // StartRoutine is called with these names as strings, so a rename has to be made in both places.
  c.Routine("OnStartTraining", &StatusbarTutorial::OnStartTraining);
  c.Routine("ShowDefendTutorial", &StatusbarTutorial::ShowDefendTutorial);
  c.Routine("ShowHowToAtkPanel", &StatusbarTutorial::ShowHowToAtkPanel);
}

void StatusbarTutorial::OnFirstFrame() {
  instance = this;
  PrepareFirstExchange();
  StartRoutine("OnStartTraining");
}

// The two waits add up: with a startDelay of 1.5, taps open about 1.6 seconds after the first
// frame. Until then canTap keeps early taps from being judged.
platform::Routine StatusbarTutorial::OnStartTraining() {
  co_await platform::WaitSeconds(0.1f);
  if (readyText) readyText->SetActive(true);
  co_await platform::WaitSeconds(startDelay);
  canTap = true;
  // The first try keeps the scene's speed and zone: no schedule step here.
  if (movingPartScript) movingPartScript->SetEnabled(true);
}

void StatusbarTutorial::OnFrame() {
  if (canTap && WorldTapForTheBar()) TapInTutorial();
}

void StatusbarTutorial::TapInTutorial() {
  // Cleared before anything else, so one try yields one result even if the player keeps tapping
  // during the delay that follows.
  canTap = false;
  // The marker is told to stop before the tap is judged.
  if (movingPart) movingPart->SendMessage("Stop");
  SoundManager* sound = SoundManager::Instance.Get();
  if (CheckTapResult()) {
    Log::Debug("GOod");
    ShowResult(TypeText::TYPE_ATTACK);
    if (sound) sound->MakeAttackSound();
    if (PlayerControler* player = PlayerControler::instance.Get()) player->StartRoutine("Attack");
    else Log::Warning("StatusbarTutorial: a hit, but there is no player fighter to attack");
    StartRoutine("ShowDefendTutorial");
  } else {
    Log::Info("Try again");
    ShowResult(TypeText::TYPE_MISS);
    if (sound) sound->MissSound();
    StartRoutine("ShowHowToAtkPanel");
  }
}

// Despite its name, this calls the guide's ShowNextPanel and not the guide's own
// ShowDefendTutorial. The delay leaves time for the attack started by the hit.
platform::Routine StatusbarTutorial::ShowDefendTutorial() {
  co_await platform::WaitSeconds(delayToShowDefendTutorial);
  // Deactivating ends this routine at its next wait; the rest of this step still runs.
  GetObject().SetActive(false);
  if (TutorialController* guide = TutorialController::instance.Get()) guide->ShowNextPanel();
  else Log::Error("StatusbarTutorial: no tutorial controller to show the next panel");
}

platform::Routine StatusbarTutorial::ShowHowToAtkPanel() {
  co_await platform::WaitSeconds(delayTime);
  HowToAttackPanel* panel = howtoAtkPanel.Get();
  // Without the panel the routine ends here, after the miss has already been shown.
  if (!panel) {
    Log::Error("StatusbarTutorial on " + GetObject().Path() + ": howtoAtkPanel is not set; no way to try again");
    co_return;
  }
  // The text is set while the panel is still to be activated, so it appears with the miss message.
  panel->SetTextToAtkMiss();
  panel->GetObject().SetActive(true);
  // Replaces STATE_START_ATTACK, the panel's initial state, so this showing can be told from the
  // first one.
  panel->state = HowToAttackPanel::STATE_ATTACK_MISS;
}

}  // namespace game
