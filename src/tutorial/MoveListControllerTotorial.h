// The tutorial's arrow row: no countdown, a hand sign at the side to tap, wrong taps ignored,
// and a finished row that makes the player's fighter defend and leads to the closing panel.
#pragma once

#include "defend/MoveListController.h"

namespace game {

class HowToDefendPanel;

class MoveListControllerTotorial : public MoveListController {
 public:
  static void Describe(platform::ClassInfo<MoveListControllerTotorial>& c);

  platform::Ref<HowToDefendPanel> howToDefendPanel;
  float delayTime = 0;
  platform::Ref<platform::SceneObject> lefthadn;
  platform::Ref<platform::SceneObject> righthand;

  void ShowLeftHand();
  void ShowRightHand();
  void ProcessWhenFinishMove(bool isSuccess);

  // Deals the row without switching a countdown on.
  void OnEnable() override;
  void OnFrame() override;

 private:
  void FollowCurrentArrow();
  void TakeTheShownRow();
};

}  // namespace game
