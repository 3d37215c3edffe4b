// The tutorial's guide: shows the explanation panels between the attack and the defend steps.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace game {

class TutorialController : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<TutorialController>& c);

  static platform::Ref<TutorialController> instance;
  platform::Ref<platform::SceneObject> howToAtkPanel;
  platform::Ref<platform::SceneObject> nextPanel;
  platform::Ref<platform::SceneObject> howToDefendPanel;
  platform::Ref<platform::SceneObject> finishTutorialPanel;
  float finishDelay = 0;
  platform::Ref<platform::SceneObject> dumbMoveListBar;
  float delayToShowAtkTutorial = 0;

  platform::Routine ShowHowToAtkPanel();
  void ShowNextPanel();
  void ShowDefendTutorial();
  void ShowFinishPanel();
  platform::Routine ThreadShowFinishPanel();

  // The ad manager keeps the banner away while a tutorial is alive, from the scene's start.
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace game
