// The leaderboard button (no leaderboard service is connected, so it only clicks) and the link
// to the game's social page.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace game {

class LeaderBoardButton : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<LeaderBoardButton>& c);
  static platform::Ref<LeaderBoardButton> instance;

  void Click();
  void FaceBook();

  void OnFirstFrame() override;
};

}  // namespace game
