// One-pole and biquad filters with a cutoff that may change while a note plays.
#include "platform/audio/AudioFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

AudioFilter::AudioFilter(const FilterSettings& settings, int sampleRate)
    : settings_(settings), sampleRate_(sampleRate) {
  SetCutoff(settings.cutoff);
}

void AudioFilter::SetCutoff(double hz) {
  // Near Nyquist the coefficients stop meaning anything; keep well below it.
  double w0 = 2.0 * std::numbers::pi * std::clamp(hz, 10.0, 0.45 * sampleRate_) / sampleRate_;
  onePole_ = 1.0 - std::exp(-w0);
  double cosW = std::cos(w0);
  double alpha = std::sin(w0) / (2.0 * settings_.q);
  double a0 = 1.0 + alpha;
  double side = settings_.type == FilterType::LowPass ? (1.0 - cosW) / 2.0 : (1.0 + cosW) / 2.0;
  b0_ = side / a0;
  b1_ = (settings_.type == FilterType::LowPass ? 2.0 : -2.0) * side / a0;
  b2_ = side / a0;
  a1_ = -2.0 * cosW / a0;
  a2_ = (1.0 - alpha) / a0;
}

float AudioFilter::Process(float x) {
  if (settings_.shape == FilterShape::OnePole) {
    low_ += onePole_ * (x - low_);
    return static_cast<float>(settings_.type == FilterType::LowPass ? low_ : x - low_);
  }
  double y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

}  // namespace platform
