// The tutorial's guide.
#include "tutorial/TutorialController.h"

#include <string>

#include "ads/TutorialHooks.h"
#include "platform/core/Log.h"

namespace game {

// Switches the tutorial's panels on and off in lesson order. The first frame starts a delayed
// opening of the attack panel; StatusbarTutorial calls ShowNextPanel after a hit, the Next button
// calls ShowDefendTutorial, and the finished arrow row calls ShowFinishPanel. Callers reach the
// guide through the shared instance.
platform::Ref<TutorialController> TutorialController::instance;

namespace {

// The field name serves the log line alone. A missing panel is reported and the caller carries on
// with its other panels.
void Activate(const TutorialController& guide, const platform::Ref<platform::SceneObject>& panel, bool active,
              const char* field) {
  if (panel) panel->SetActive(active);
  else platform::Log::Error("TutorialController on " + guide.GetObject().Path() + ": " + field + " is not set");
}

}  // namespace

void TutorialController::Describe(platform::ClassInfo<TutorialController>& c) {
  c.Field("howToAtkPanel", &TutorialController::howToAtkPanel);
  c.Field("nextPanel", &TutorialController::nextPanel);
  c.Field("howToDefendPanel", &TutorialController::howToDefendPanel);
  c.Field("finishTutorialPanel", &TutorialController::finishTutorialPanel);
  c.Field("finishDelay", &TutorialController::finishDelay);
  c.Field("dumbMoveListBar", &TutorialController::dumbMoveListBar);
  c.Field("delayToShowAtkTutorial", &TutorialController::delayToShowAtkTutorial);

  c.Operation("ShowNextPanel", &TutorialController::ShowNextPanel);
  c.Operation("ShowDefendTutorial", &TutorialController::ShowDefendTutorial);
  c.Operation("ShowFinishPanel", &TutorialController::ShowFinishPanel);
  c.Routine("ShowHowToAtkPanel", &TutorialController::ShowHowToAtkPanel);
  c.Routine("ThreadShowFinishPanel", &TutorialController::ThreadShowFinishPanel);
}

// Published at creation rather than on the first frame, so the hook is set before the delayed
// panels begin.
void TutorialController::OnCreate() { TutorialHooks::Publish(this); }

void TutorialController::OnFirstFrame() {
  // Until this line has run, callers find no guide and log an error instead.
  instance = this;
  StartRoutine("ShowHowToAtkPanel");
}

platform::Routine TutorialController::ShowHowToAtkPanel() {
  co_await platform::WaitSeconds(delayToShowAtkTutorial);
  Activate(*this, howToAtkPanel, true, "howToAtkPanel");
}

void TutorialController::ShowNextPanel() { Activate(*this, nextPanel, true, "nextPanel"); }

void TutorialController::ShowDefendTutorial() {
  // The old panel closes before the defend panel and its dummy bar open.
  Activate(*this, nextPanel, false, "nextPanel");
  Activate(*this, howToDefendPanel, true, "howToDefendPanel");
  Activate(*this, dumbMoveListBar, true, "dumbMoveListBar");
}

// Starts the wait on the guide itself, so the delay does not depend on the arrow row that asked
// for it.
void TutorialController::ShowFinishPanel() { StartRoutine("ThreadShowFinishPanel"); }

platform::Routine TutorialController::ThreadShowFinishPanel() {
  co_await platform::WaitSeconds(finishDelay);
  Activate(*this, finishTutorialPanel, true, "finishTutorialPanel");
}

}  // namespace game
