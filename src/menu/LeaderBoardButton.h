// The RANKING button, which opens the local records board, and the link to the game's social
// page.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace game {

class LeaderBoardButton : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<LeaderBoardButton>& c);
  static platform::Ref<LeaderBoardButton> instance;

  platform::Ref<platform::SceneObject> board;

  void Click();
  void FaceBook();

  void OnFirstFrame() override;
};

}  // namespace game
