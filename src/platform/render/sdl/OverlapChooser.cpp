// Trials of overlapped against plain frames.
#include "platform/render/sdl/OverlapChooser.h"

namespace platform {

void OverlapChooser::Enter(Phase phase, bool overlap) {
  phase_ = phase;
  overlap_ = overlap;
  frames_ = -1;
}

bool OverlapChooser::Next(double seconds) {
  if (++frames_ <= 0) return overlap_;
  if (phase_ == Phase::Keep) {
    if (frames_ >= KEEP) {
      on_ = off_ = 0;
      Enter(Phase::TryOn, true);
    }
    return overlap_;
  }
  (phase_ == Phase::TryOn ? on_ : off_) += seconds;
  if (frames_ < TRIAL) return overlap_;
  if (phase_ == Phase::TryOn) Enter(Phase::TryOff, false);
  else Enter(Phase::Keep, on_ < off_);
  return overlap_;
}

}  // namespace platform
