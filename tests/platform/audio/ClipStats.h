// Measurements of rendered clips that the audio tests compare against what a sound should be.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace clipstats {

struct Window {
  size_t begin, end;
};

inline Window Seconds(const platform::AudioClip& clip, double from, double to) {
  auto at = [&](double t) { return std::min(clip.Samples().size(), static_cast<size_t>(t * clip.sampleRate)); };
  return {at(from), at(to)};
}

inline float Peak(const platform::AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

inline double Rms(const platform::AudioClip& clip, Window w) {
  double sum = 0.0;
  for (size_t i = w.begin; i < w.end; ++i) sum += double(clip.Samples()[i]) * clip.Samples()[i];
  return w.end > w.begin ? std::sqrt(sum / double(w.end - w.begin)) : 0.0;
}

// Sign changes per second: rises with pitch for tones and with brightness for noise.
inline double Crossings(const platform::AudioClip& clip, Window w) {
  int count = 0;
  for (size_t i = w.begin + 1; i < w.end; ++i) {
    count += (clip.Samples()[i - 1] < 0.0f) != (clip.Samples()[i] < 0.0f);
  }
  return w.end > w.begin ? count * double(clip.sampleRate) / double(w.end - w.begin) : 0.0;
}

}  // namespace clipstats
