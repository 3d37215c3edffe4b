// Waveform generation for the synthesiser.
#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Smooths the jump of a saw or square edge so high notes do not alias into a harsh buzz.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, uint32_t seed, int sampleRate)
    : wave_(wave), sampleRate_(sampleRate), state_(0x9E3779B97F4A7C15ull ^ seed) {
  to_ = Random();
}

float Oscillator::Random() {
  // splitmix64: tiny, fast and the same on every platform, unlike the standard distributions.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(static_cast<double>(z >> 11) * 0x1.0p-53 * 2.0 - 1.0);
}

float Oscillator::NextNoise(double step) {
  if (step >= 1.0) return from_ = to_ = Random();
  phase_ += step;
  if (phase_ >= 1.0) {
    phase_ -= 1.0;
    from_ = to_;
    to_ = Random();
  }
  return from_ + (to_ - from_) * static_cast<float>(phase_);
}

float Oscillator::Next(double freq) {
  double step = freq / sampleRate_;
  if (wave_ == Waveform::Noise) return NextNoise(2.0 * step);
  double t = phase_;
  double dt = std::min(step, 0.5);
  double out = 0.0;
  switch (wave_) {
    case Waveform::Sine: out = std::sin(2.0 * std::numbers::pi * t); break;
    case Waveform::Square:
      out = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
      break;
    case Waveform::Saw: out = 2.0 * t - 1.0 - PolyBlep(t, dt); break;
    case Waveform::Triangle: out = 1.0 - 4.0 * std::fabs(std::fmod(t + 0.25, 1.0) - 0.5); break;
    case Waveform::Noise: break;
  }
  phase_ += step;
  phase_ -= std::floor(phase_);
  return static_cast<float>(out);
}

}  // namespace platform
