// Whether a window's frames are overlapped with the work on the next one or shown as they are
// drawn, chosen from the frames' own lengths. Overlapping hides the game's work behind a software
// rasteriser's threads, but takes a core from them while it runs: with few cores and a short
// frame it can make frames longer. So both ways are tried now and then, and overlapping is kept
// only when its median frame was clearly shorter (a median, as a frame another program delays
// says nothing of either way; clearly, as plain frames are what a window did before).
#pragma once

#include <array>

namespace platform {

class OverlapChooser {
 public:
  static constexpr int WARM = 60;     // plain frames first, while the driver compiles and caches fill
  static constexpr int TRIAL = 63;    // frames timed each way, after one to settle
  static constexpr int KEEP = 1000;   // frames kept the chosen way before the next trial
  static constexpr double CLEARLY = 0.9;  // overlapped frames must be this much shorter

  // A frame began `seconds` after the one before; returns whether the frame being drawn is
  // overlapped with the next.
  bool Next(double seconds);
  bool Overlapping() const { return overlap_; }

 private:
  enum class Phase { TryOn, TryOff, Keep };
  void Enter(Phase phase, bool overlap);

  Phase phase_ = Phase::Keep;
  bool overlap_ = false;
  int frames_ = -1;  // in this phase; the first is the switch itself and is not timed
  int keep_ = WARM;  // frames of this keeping phase
  double onMedian_ = 0;
  std::array<double, TRIAL> times_{};
};

}  // namespace platform
