// Trials of overlapped against plain frames.
#include "platform/render/sdl/OverlapChooser.h"

#include <algorithm>

namespace platform {

void OverlapChooser::Enter(Phase phase, bool overlap) {
  phase_ = phase;
  overlap_ = overlap;
  frames_ = -1;
}

bool OverlapChooser::Next(double seconds) {
  // Enter leaves frames_ at -1, so the first call of a phase makes it 0 and its time is dropped.
  if (++frames_ <= 0) return overlap_;
  if (phase_ == Phase::Keep) {
    if (frames_ >= keep_) Enter(Phase::TryOn, true);
    return overlap_;
  }
  times_[static_cast<size_t>(frames_ - 1)] = seconds;
  if (frames_ < TRIAL) return overlap_;
  // Slot 31 of 63, with 31 times on either side.
  auto middle = times_.begin() + TRIAL / 2;
  std::nth_element(times_.begin(), middle, times_.end());
  if (phase_ == Phase::TryOn) {
    onMedian_ = *middle;
    Enter(Phase::TryOff, false);
  } else {
    // With a plain median of 10 ms, the overlapped one must be under 9 ms.
    Enter(Phase::Keep, onMedian_ < CLEARLY * *middle);
    keep_ = KEEP;
  }
  return overlap_;
}

}  // namespace platform
