// Playing a recording back.
#include "platform/app/replay/ReplayPlayer.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace platform {

// Replays a recording with two cursors that only move forward, so BeforeFrame must run once before
// each world frame, and the steps and events must be sorted by frame.
ReplayPlayer::ReplayPlayer(Replay replay) : replay_(std::move(replay)), step_(replay_.header.step) {}

float ReplayPlayer::BeforeFrame(const World& world, Input& input) {
  // The world still shows the last finished frame, so the one about to run is one higher.
  int64_t frame = static_cast<int64_t>(world.GetTime().frame) + 1;
  for (; nextStep_ < replay_.steps.size() && replay_.steps[nextStep_].frame <= frame; ++nextStep_)
    step_ = replay_.steps[nextStep_].step;
  for (; nextEvent_ < replay_.events.size() && replay_.events[nextEvent_].frame <= frame; ++nextEvent_) {
    const InputEvent& e = replay_.events[nextEvent_].event;
    if (e.kind == InputEvent::Kind::Close) close_ = true;
    else input.Inject(e);
  }
  return step_;
}

}  // namespace platform
