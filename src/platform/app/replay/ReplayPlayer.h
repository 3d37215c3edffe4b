// --replay: feeds a recording back into the input system at the frames that latched each event,
// and gives each frame the real step it ran at.
#pragma once

#include <cstddef>

#include "platform/app/replay/ReplayFormat.h"

namespace platform {

class Input;
class World;

class ReplayPlayer {
 public:
  explicit ReplayPlayer(Replay replay);

  // Before the world's next frame: injects its events and returns its real step. A recorded
  // window close is returned through CloseRequested, for the program to quit as it did then.
  float BeforeFrame(const World& world, Input& input);
  bool CloseRequested() const { return close_; }
  // The frame the recorded run ended at; absent for a recording cut short (a crash).
  std::optional<int64_t> LastFrame() const { return replay_.lastFrame; }
  const ReplayHeader& Header() const { return replay_.header; }
  const std::vector<HttpAnswer>& HttpAnswers() const { return replay_.http; }

 private:
  Replay replay_;
  size_t nextEvent_ = 0, nextStep_ = 0;
  float step_;
  bool close_ = false;
};

}  // namespace platform
