// One sound source for a synth layer: band-limited basic waves, or seeded noise drawn at a rate.
#pragma once

#include <cstdint>

#include "platform/audio/SynthPreset.h"

namespace platform {

class Oscillator {
 public:
  Oscillator(Waveform wave, uint32_t seed, int sampleRate);

  // Starts the next note at phase zero; noise keeps its random stream so repeated hits differ.
  void Restart() { phase_ = 0.0; }
  // One sample in [-1, 1] at freq Hz. Noise draws new random values at twice freq, so freq is
  // roughly its bandwidth: a low one rumbles, 22050 is white hiss.
  float Next(double freq);

 private:
  float NextNoise(double step);
  float Random();

  Waveform wave_;
  double sampleRate_;
  double phase_ = 0.0;
  uint64_t state_;
  float from_ = 0.0f, to_ = 0.0f;
};

}  // namespace platform
