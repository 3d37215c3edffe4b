// A rendered sound: mono float samples in [-1, 1], shared read-only between the catalogue and voices.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
  static constexpr int SAMPLE_RATE = 44100;

  std::string name;
  int sampleRate = SAMPLE_RATE;
  std::vector<float> samples;

  float Length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
