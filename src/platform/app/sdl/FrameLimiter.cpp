// Frame pacing on a fixed grid.
#include "platform/app/sdl/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace platform {

// Works out how long a frame must wait for its slot on the grid; a new rate also drops the old
// schedule, so the next frame starts at once.
void FrameLimiter::SetRate(double fps) {
  period_ = fps > 0 ? 1.0 / fps : 0;
  next_ = -1;
}

double FrameLimiter::WaitBefore(double now) {
  if (period_ <= 0) return 0;
  if (next_ < 0 || now >= next_ + period_) {  // the first frame, or more than a frame late
    next_ = now + period_;
    return 0;
  }
  double wait = next_ > now ? next_ - now : 0;
  // Stepping from the slot, not from now, keeps small delays from adding up: period 0.02, slot
  // 1.00 and now 1.01 give no wait and a next slot of 1.02.
  next_ += period_;
  return wait;
}

double FrameLimiter::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void FrameLimiter::Wait() {
  double wait = WaitBefore(Now());
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

double LimiterRate(int requested, bool vsync, int displayHz) {
  if (requested > 0) return requested;
  if (vsync) return 0;
  return displayHz > 0 ? displayHz : 60;
}

}  // namespace platform
