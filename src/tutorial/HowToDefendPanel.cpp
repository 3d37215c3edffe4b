// The defend explanation panel and the tutorial's closing buttons.
#include "tutorial/HowToDefendPanel.h"

#include "ads/AdmobManager.h"
#include "audio/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "tutorial/MoveListControllerTotorial.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"

namespace game {

using platform::Log;

// Serves the buttons of three tutorial steps: OK on the defend explanation, Next on the panel
// before it, and the closing panel's two ways out. OK reveals the arrow row, Next hands over to
// TutorialController, and the closing buttons leave or reload the scene. The shared instance is
// the component that ran its first frame last.
platform::Ref<HowToDefendPanel> HowToDefendPanel::instance;

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
}

}  // namespace

void HowToDefendPanel::Describe(platform::ClassInfo<HowToDefendPanel>& c) {
  c.Field("state", &HowToDefendPanel::state);
  c.Field("infoTxt", &HowToDefendPanel::infoTxt);
  c.Field("dumbDefendArrowBar", &HowToDefendPanel::dumbDefendArrowBar);
  c.Field("moveListController", &HowToDefendPanel::moveListController);

  c.Operation("OKBtnClick", &HowToDefendPanel::OKBtnClick);
  c.Operation("Next", &HowToDefendPanel::Next);
  c.Operation("FinishTutorial", &HowToDefendPanel::FinishTutorial);
  c.Operation("PlayAgain", &HowToDefendPanel::PlayAgain);
}

void HowToDefendPanel::OnFirstFrame() {
  state = STATE_START_DEFEND;
  instance = this;
}

void HowToDefendPanel::OKBtnClick() {
  Click();
  // The click is heard in any state, but the row starts only from the starting state.
  if (state != STATE_START_DEFEND) return;
  GetObject().SetActive(false);
  // The dummy bar goes before the live row appears, so the two are not shown together.
  if (dumbDefendArrowBar) dumbDefendArrowBar->SetActive(false);
  if (MoveListControllerTotorial* row = moveListController.Get()) row->GetObject().SetActive(true);
  else Log::Error("HowToDefendPanel on " + GetObject().Path() + ": moveListController is not set");
}

void HowToDefendPanel::Next() {
  if (TutorialController* guide = TutorialController::instance.Get()) guide->ShowDefendTutorial();
  else Log::Error("HowToDefendPanel: no tutorial controller to open the defend step");
}

void HowToDefendPanel::FinishTutorial() {
  Click();
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (!ads) {
    // Without the ad service the way out must still lead to the menu.
    Log::Warning("HowToDefendPanel: no ad manager; back to the menu at once");
    platform::SceneManager::LoadScene(0);
    return;
  }
  ads->ShowBanner();
  // Has to be set before the check below, because the check either performs this action at once or
  // leaves it for when the ad closes.
  ads->currentTypeActionWhenCloseAds = TypeActionWhenCloseFullAds::QUIT;
  ads->CheckTimeToShowFullBanner();
}

void HowToDefendPanel::PlayAgain() {
  Click();
  // Loads the running scene by its name, which restarts the tutorial from its first panel.
  platform::SceneManager::LoadScene(platform::SceneManager::ActiveSceneName());
}

}  // namespace game
