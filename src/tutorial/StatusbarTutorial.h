// The tutorial's timing bar: the match's bar and schedule, with its own start-up and a tap
// path that teaches instead of scoring.
#pragma once

#include "attack/StatusBar.h"

namespace game {

class HowToAttackPanel;

class StatusbarTutorial : public StatusBar {
 public:
  static void Describe(platform::ClassInfo<StatusbarTutorial>& c);

  static platform::Ref<StatusbarTutorial> instance;
  platform::Ref<HowToAttackPanel> howtoAtkPanel;
  float delayTime = 0;
  float delayToShowDefendTutorial = 0;

  void TapInTutorial();

  void OnFirstFrame() override;
  // Runs before the marker's own tap check (the marker is a child, created after the bar),
  // and clears canTap, so the marker never reports a training tap to the match's path.
  void OnFrame() override;

 protected:
  platform::Routine OnStartTraining();

 private:
  platform::Routine ShowDefendTutorial();
  platform::Routine ShowHowToAtkPanel();
};

}  // namespace game
