// The defend countdown.
#include "defend/DefendCounter.h"

#include "defend/MoveListController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace game {

// Drains a fill image and, once it is empty, switches its own object off, which makes OnDisable
// fail the row. Each enable refills the dial and moves one entry along newSpeeds. OnDisable reads
// progress to tell a run-out from an early switch-off.
void DefendCounter::Describe(platform::ClassInfo<DefendCounter>& c) {
  c.Field("progress", &DefendCounter::progress);
  c.Field("speed", &DefendCounter::speed);
  c.Field("foreGround", &DefendCounter::foreGround);
  c.Field("newSpeeds", &DefendCounter::newSpeeds);
}

bool DefendCounter::RunningAt(float realOffset) const {
  float start = countedFrame_ == platform::Time::Frame() ? startProgress_ : progress;
  return start - speed * platform::Time::ScaledIntoFrame(realOffset) > 0;
}

void DefendCounter::OnEnable() {
  progress = 1;
  heldForTap_ = runningOut_ = false;
  countedFrame_ = std::numeric_limits<uint64_t>::max();
  counter += 1;
  int32_t last = static_cast<int32_t>(newSpeeds.size()) - 1;
  if (counter > last) counter = last;
  if (counter >= 0) {
    speed = newSpeeds[counter];
  } else {
    speed = 0;
    platform::Log::Error("DefendCounter on " + Object().Path() + ": newSpeeds is empty; the countdown stands still");
  }
  // Shown at once, so the dial does not keep the last exchange's empty fill for a frame.
  if (platform::Image* fill = foreGround.Get())
    fill->SetFillAmount(progress);
  else
    platform::Log::Error("DefendCounter on " + Object().Path() + ": foreGround is not set; no dial is shown");
}

void DefendCounter::OnFrame() {
  startProgress_ = progress;
  countedFrame_ = platform::Time::Frame();
  progress -= speed * platform::Time::Delta();
  if (platform::Image* fill = foreGround.Get()) fill->SetFillAmount(progress);
  if (progress > 0) return;
  // A tap that landed before the dial ran out counts even though its frame ends after: the
  // row takes it this frame, and the counter runs out on the next unless the row is done.
  if (!heldForTap_ && platform::Input::WorldPointerDown() && RunningAt(platform::Input::PointerDownOffset())) {
    heldForTap_ = true;
    return;
  }
  runningOut_ = true;
  Object().SetActive(false);
}

void DefendCounter::OnDisable() {
  if (progress > 0) return;
  // The row ended on the tap the counter waited for: the row has told its own outcome.
  if (heldForTap_ && !runningOut_) return;
  if (MoveListController* moveList = MoveListController::instance.Get())
    moveList->ProcessWhenFinishMove(false);
  else
    platform::Log::Error("DefendCounter on " + Object().Path() + ": ran out with no move list to tell");
}

}  // namespace game
