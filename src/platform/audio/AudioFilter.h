// Low- and high-pass filtering for a synth layer, gentle (one-pole) or resonant (biquad).
#pragma once

#include "platform/audio/SynthPreset.h"

namespace platform {

class AudioFilter {
 public:
  AudioFilter(const FilterSettings& settings, int sampleRate);

  void SetCutoff(double hz);
  float Process(float x);

 private:
  FilterSettings settings_;
  double sampleRate_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;  // biquad, normalised by a0
  double z1_ = 0, z2_ = 0;                             // biquad state, transposed direct form II
  double onePole_ = 1, low_ = 0;                       // one-pole smoothing factor and state
};

}  // namespace platform
