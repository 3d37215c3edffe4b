// Renders sound presets into clips, deterministically: the same preset always gives the same samples.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthPreset.h"

namespace platform {

class Synthesizer {
 public:
  // The clip lasts preset.Duration(); its loudest sample is preset.peak. A one-shot clip fades in
  // and out over a few milliseconds so it starts and stops without a click.
  static AudioClipPtr Render(const SynthPreset& preset, std::string name);
  // The same samples alone, and how many there will be without making them.
  static std::vector<float> RenderSamples(const SynthPreset& preset);
  static size_t FrameCount(const SynthPreset& preset);

  static constexpr double FADE_IN = 0.002;
  static constexpr double FADE_OUT = 0.005;
};

}  // namespace platform
