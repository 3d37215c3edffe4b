// Registers the tutorial's classes (after the bar, marker and row they derive from).
#include "platform/core/Registry.h"
#include "tutorial/HowToAttackPanel.h"
#include "tutorial/HowToDefendPanel.h"
#include "tutorial/MoveListControllerTotorial.h"
#include "tutorial/MovingPartTraining.h"
#include "tutorial/StatusbarTutorial.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"

namespace game {

// Gives each tutorial script the type name that scene data uses for it, so a changed string breaks
// the scenes that hold the old one. None of these classes derives from another in the list, so
// their order among themselves does not matter.
void RegisterTutorial(platform::Registry& r) {
  r.Register<TutorialController>("TutorialController");
  r.Register<TutorialPanel>("TutorialPanel");
  r.Register<StatusbarTutorial>("StatusbarTutorial");
  r.Register<MovingPartTraining>("MovingPartTraining");
  r.Register<HowToAttackPanel>("HowToAttackPanel");
  r.Register<MoveListControllerTotorial>("MoveListControllerTotorial");
  r.Register<HowToDefendPanel>("HowToDefendPanel");
}

}  // namespace game
