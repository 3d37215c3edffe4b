// Paces the window's frames to a target rate when nothing else does (no vsync, or a rate asked
// for with --fps), so a software-drawn game does not spin a core. Frames are scheduled on a
// fixed grid; a frame that runs late starts a new grid instead of being followed by a burst.
#pragma once

namespace platform {

class FrameLimiter {
 public:
  // fps <= 0 switches the limiter off.
  explicit FrameLimiter(double fps = 0) { SetRate(fps); }
  void SetRate(double fps);
  double Rate() const { return period_ > 0 ? 1.0 / period_ : 0; }

  // Seconds to wait at time `now` (seconds on any steady clock) before the next frame starts;
  // the schedule moves on as if that wait happened.
  double WaitBefore(double now);
  // Whether frames run flat out at `now`: the limiter off, or the frame due already (the
  // schedule does not move).
  bool Behind(double now) const { return period_ <= 0 || (next_ >= 0 && now >= next_); }
  static double Now();  // seconds on the steady clock Wait uses
  // Waits on the steady clock.
  void Wait();

 private:
  double period_ = 0;
  double next_ = -1;  // when the next frame may start; < 0 before the first
};

// The rate the window should keep: `requested` (--fps) when given; otherwise none while vsync
// paces the frames, else the display's refresh rate (60 when the display does not say).
double LimiterRate(int requested, bool vsync, int displayHz);

}  // namespace platform
