// The timing calibration's arithmetic: how far each tap landed from the beat it was meant for,
// and the median of the taps that agree, so a slip, a missed beat or a double tap leaves the
// offered offset where the rest of the taps put it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class TimingCalibration {
 public:
  static constexpr int TAPS = 10;             // asked of the player
  static constexpr int MIN_AGREEING = 6;      // fewer taps near the median offer nothing
  static constexpr double OUTLIER_S = 0.1;    // farther than this from the median of all taps

  // Beats at firstBeat, firstBeat + period, ... seconds on the clock the taps are stamped with.
  TimingCalibration(double firstBeat, double period) : firstBeat_(firstBeat), period_(period) {}

  // A tap at `at` seconds counts against its nearest beat; taps past TAPS are not kept.
  void Tap(double at);
  void Reset() { lateness_.clear(); }
  int Taps() const { return static_cast<int>(lateness_.size()); }
  bool Done() const { return Taps() >= TAPS; }
  const std::vector<double>& Lateness() const { return lateness_; }

  // The offset to offer in whole milliseconds (positive: the taps land late), within the timing
  // offset's range; none before TAPS taps or when fewer than MIN_AGREEING of them agree.
  std::optional<int32_t> OfferedMs() const;

  // Seconds from the nearest beat to `at`: from -period/2 up to period/2.
  double LatenessOf(double at) const;
  // The median of the values within OUTLIER_S of the median of all; none when fewer than
  // `minimum` values are that close.
  static std::optional<double> AgreeingMedian(std::vector<double> values, int minimum);

 private:
  double firstBeat_, period_;
  std::vector<double> lateness_;
};

}  // namespace game
