// The attack explanation panel.
#include "tutorial/HowToAttackPanel.h"

#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "tutorial/MovingPartTraining.h"
#include "tutorial/StatusbarTutorial.h"

namespace game {

// Drives the attack lesson's OK button, whose effect depends on state. The first press swaps the
// panel for the live timing bar; after a miss StatusbarTutorial shows the panel again with
// STATE_ATTACK_MISS, and the press then resets the bar for another try.
platform::Ref<HowToAttackPanel> HowToAttackPanel::instance;

void HowToAttackPanel::Describe(platform::ClassInfo<HowToAttackPanel>& c) {
  c.Field("state", &HowToAttackPanel::state);
  c.Field("kibarTraining", &HowToAttackPanel::kibarTraining);
  c.Field("movingPartTraining", &HowToAttackPanel::movingPartTraining);
  c.Field("infoTxt", &HowToAttackPanel::infoTxt);
  c.Field("txtMiss", &HowToAttackPanel::txtMiss);
  c.Field("dumbKibar", &HowToAttackPanel::dumbKibar);
  c.Field("arrow", &HowToAttackPanel::arrow);

  c.Operation("OKBtnClick", &HowToAttackPanel::OKBtnClick);
  c.Operation("SetTextToAtkMiss", &HowToAttackPanel::SetTextToAtkMiss);
}

void HowToAttackPanel::OnFirstFrame() {
  // Runs once for the component, so showing the panel again after a miss does not put the state
  // back.
  state = STATE_START_ATTACK;
  instance = this;
}

void HowToAttackPanel::OKBtnClick() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  StatusbarTutorial* bar = kibarTraining.Get();
  // Checked before anything is hidden: without a bar the panel stays open.
  if (!bar) {
    platform::Log::Error("HowToAttackPanel on " + GetObject().Path() + ": kibarTraining is not set");
    return;
  }
  if (state == STATE_START_ATTACK) {
    GetObject().SetActive(false);
    bar->GetObject().SetActive(true);
    bar->SetEnabled(true);
    if (MovingPartTraining* marker = movingPartTraining.Get()) marker->SetEnabled(true);
    if (dumbKibar) dumbKibar->SetActive(false);
    if (arrow) arrow->SetActive(false);
  } else if (state == STATE_ATTACK_MISS) {
    GetObject().SetActive(false);
    bar->ResetStatusBar();
    // StatusbarTutorial clears canTap on each tap, so without this line the next try would accept
    // no input.
    bar->canTap = true;
  }
}

void HowToAttackPanel::SetTextToAtkMiss() {
  if (infoTxt) infoTxt->SetText(txtMiss);
}

}  // namespace game
