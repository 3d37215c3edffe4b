// The defend countdown.
#include "defend/DefendCounter.h"

#include "defend/MoveListController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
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

void DefendCounter::OnEnable() {
  progress = 1;
  counter += 1;
  int32_t last = static_cast<int32_t>(newSpeeds.size()) - 1;
  // With six speeds counter goes 0 to 5 and then stays at 5. An empty list makes last -1, which
  // leads to the error branch.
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
  // At speed 0.2 a full dial lasts 5 units of Delta, at 0.5 only 2.
  progress -= speed * platform::Time::Delta();
  if (platform::Image* fill = foreGround.Get()) fill->SetFillAmount(progress);
  if (progress <= 0) Object().SetActive(false);
}

void DefendCounter::OnDisable() {
  if (progress > 0) return;
  if (MoveListController* moveList = MoveListController::instance.Get())
    moveList->ProcessWhenFinishMove(false);
  else
    platform::Log::Error("DefendCounter on " + Object().Path() + ": ran out with no move list to tell");
}

}  // namespace game
