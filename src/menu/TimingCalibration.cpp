// Median and outliers of the calibration taps.
#include "menu/TimingCalibration.h"

#include <algorithm>
#include <cmath>

#include "attack/TimingOffset.h"

namespace game {

namespace {
// Turns taps into signed distances from the nearest beat, then takes a median twice: over all taps
// to find the centre, and over those near it for the result. Median sorts its argument in place
// and needs at least one value, which AgreeingMedian ensures.
double Median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
}  // namespace

double TimingCalibration::LatenessOf(double at) const {
  // With beats from 2.0 every 0.5 s, a tap at 3.1 is 2.2 beats in, so 0.1 s late.
  double beats = (at - firstBeat_) / period_;
  return (beats - std::round(beats)) * period_;
}

void TimingCalibration::Tap(double at) {
  if (!Done()) lateness_.push_back(LatenessOf(at));
}

std::optional<double> TimingCalibration::AgreeingMedian(std::vector<double> values, int minimum) {
  if (values.empty()) return std::nullopt;
  double all = Median(values);
  std::vector<double> agreeing;
  for (double v : values)
    if (std::abs(v - all) <= OUTLIER_S) agreeing.push_back(v);
  if (static_cast<int>(agreeing.size()) < std::max(minimum, 1)) return std::nullopt;
  return Median(agreeing);
}

std::optional<int32_t> TimingCalibration::OfferedMs() const {
  if (!Done()) return std::nullopt;
  std::optional<double> s = AgreeingMedian(lateness_, MIN_AGREEING);
  if (!s) return std::nullopt;
  auto ms = static_cast<int32_t>(std::lround(*s * 1000));
  return std::clamp(ms, TimingOffset::MIN_MS, TimingOffset::MAX_MS);
}

}  // namespace game
