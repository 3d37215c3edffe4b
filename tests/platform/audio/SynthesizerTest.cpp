// Rendering presets: repeatable, the right length and level, and each parameter audibly does its job.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "ClipStats.h"
#include "platform/audio/Synthesizer.h"

using platform::AudioClip;
using platform::AudioClipPtr;
using platform::SynthPreset;
using platform::Synthesizer;
namespace cs = clipstats;

namespace {

SynthPreset Preset(const std::string& text) {
  return SynthPreset::FromJson(nlohmann::json::parse(text), "test", "");
}

AudioClipPtr Render(const std::string& text) { return Synthesizer::Render(Preset(text), "test"); }

// Wraps the inside of one layer object, given without its braces, into a whole preset. Callers can
// therefore append further properties to the body as plain text.
std::string Layer(const std::string& body) { return R"({"layers": [{)" + body + "}]}"; }

}  // namespace

TEST(Synthesizer, SamePresetGivesIdenticalSamplesAndSeedChangesNoise) {
  const std::string noisy = R"({"seed": 5, "layers": [{"wave": "noise", "freq": 3000, "duration": 0.3,
      "filter": {"type": "lowpass", "cutoff": 2000, "cutoffEnd": 200}},
      {"wave": "saw", "freq": 300, "freqEnd": 90, "duration": 0.2, "vibrato": {"rate": 6, "depth": 1}}]})";
  AudioClipPtr a = Render(noisy), b = Render(noisy);
  // The samples must match exactly, with no tolerance, although the preset combines noise, a
  // moving filter and vibrato.
  EXPECT_EQ(a->Samples(), b->Samples());
  std::string reseeded = noisy;
  // The 9 is the length of the replaced text: six characters for the quoted key, then colon, space
  // and digit.
  reseeded.replace(reseeded.find("\"seed\": 5"), 9, "\"seed\": 6");
  EXPECT_NE(Render(reseeded)->Samples(), a->Samples());
}

TEST(Synthesizer, LengthPeakAndFadesFollowThePreset) {
  struct Case {
    std::string preset;
    double seconds, peak;
  } cases[] = {
      {Layer(R"("wave": "square", "freq": 220, "duration": 0.5)"), 0.5, 0.9},
      {Layer(R"("wave": "sine", "freq": 220, "duration": 0.2, "delay": 0.3, "gain": 4)"), 0.5, 0.9},
      {Layer(R"("wave": "noise", "freq": 22050, "duration": 0.01,
          "sequence": {"notes": [0, null, 3], "step": 0.25, "repeat": 3})"), 2.01, 0.9},
      {R"({"duration": 0.1, "peak": 0.5, "layers": [{"wave": "saw", "freq": 80, "duration": 2}]})", 0.1, 0.5},
      {R"({"duration": 0.004, "layers": [{"wave": "triangle", "freq": 900, "duration": 0.004}]})", 0.004,
       0.9},
  };
  // Without a duration of its own, a preset lasts until its latest layer ends: 0.3 s delay + 0.2 s
  // = 0.5 s. Three notes repeated three times make nine steps, the last starting at 8 * 0.25 = 2 s
  // and ending at 2.01 s. An explicit duration wins, cutting a 2 s layer to 0.1 s. The peak is
  // scaled to its target, so a gain of 4 still gives 0.9.
  for (const Case& c : cases) {
    AudioClipPtr clip = Render(c.preset);
    EXPECT_EQ(clip->sampleRate, AudioClip::SAMPLE_RATE);
    EXPECT_EQ(clip->Samples().size(), size_t(std::lround(c.seconds * AudioClip::SAMPLE_RATE))) << c.preset;
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-4) << c.preset;
    EXPECT_NEAR(cs::Peak(*clip), c.peak, 1e-5) << c.preset;
    EXPECT_EQ(clip->Samples().front(), 0.0f) << c.preset;  // a square at full level would click here
    EXPECT_EQ(clip->Samples().back(), 0.0f) << c.preset;
  }
}

TEST(Synthesizer, PitchSlidesLinearlyOrExponentially) {
  // Sweeping 200 -> 800 Hz, halfway is 400 Hz on the exponential curve and 500 Hz on the line.
  for (auto [slide, middle] : {std::pair{"exp", 400.0}, std::pair{"linear", 500.0}}) {
    AudioClipPtr clip = Render(Layer(R"("wave": "sine", "freq": 200, "freqEnd": 800, "duration": 1,
        "slide": ")" + std::string(slide) + "\""));
    // A sine crosses zero twice per cycle, so half the crossing rate is its frequency. The window
    // is centred on 0.5 s, and the tolerance of 15 Hz is far smaller than the 100 Hz between the
    // two curves.
    EXPECT_NEAR(cs::Crossings(*clip, cs::Seconds(*clip, 0.45, 0.55)) / 2, middle, 15) << slide;
  }
}

TEST(Synthesizer, SequenceTransposesAndRests) {
  AudioClipPtr clip = Render(Layer(R"("wave": "sine", "freq": 300, "duration": 0.2,
      "envelope": {"attack": 0.01, "release": 0.01}, "sequence": {"notes": [0, null, 12], "step": 0.25})"));
  // Notes start every 0.25 s and last 0.2 s, and each window stays inside its note or rest. The 12
  // is in semitones, an octave up, so 300 Hz becomes 600 Hz. The rest must be exactly zero, with
  // no tail from the first note.
  EXPECT_NEAR(cs::Crossings(*clip, cs::Seconds(*clip, 0.02, 0.18)) / 2, 300, 10);
  EXPECT_EQ(cs::Rms(*clip, cs::Seconds(*clip, 0.21, 0.49)), 0.0);
  EXPECT_NEAR(cs::Crossings(*clip, cs::Seconds(*clip, 0.52, 0.68)) / 2, 600, 15);
}

TEST(Synthesizer, EnvelopeHoldsSustainAndTremoloDips) {
  AudioClipPtr adsr = Render(Layer(R"("wave": "sine", "freq": 1000, "duration": 1,
      "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.1})"));
  // A sine's RMS is its peak divided by the square root of two, here about 0.636. The attack
  // reaches full level before the decay, so the 0.9 peak belongs to it and the sustained part
  // should measure half of this.
  double full = 0.9 / std::sqrt(2.0);
  EXPECT_NEAR(cs::Rms(*adsr, cs::Seconds(*adsr, 0.3, 0.8)) / full, 0.5, 0.02);
  EXPECT_LT(cs::Rms(*adsr, cs::Seconds(*adsr, 0.98, 1.0)) / full, 0.01);

  AudioClipPtr trem = Render(Layer(R"("wave": "sine", "freq": 1000, "duration": 1,
      "tremolo": {"rate": 2, "depth": 1})"));
  // At two cycles per second and full depth, the level drops to silence at 0.25 s and is back at
  // full by 0.5 s.
  EXPECT_LT(cs::Rms(*trem, cs::Seconds(*trem, 0.24, 0.26)), 0.02);
  EXPECT_GT(cs::Rms(*trem, cs::Seconds(*trem, 0.49, 0.51)), 0.55);
}

TEST(Synthesizer, FiltersDarkenOrBrightenNoise) {
  // Takes the filter as text starting with a comma, since it is spliced in after the duration; an
  // empty string leaves the noise unfiltered. The measured window keeps clear of the fades at both
  // ends.
  auto brightness = [](const std::string& filter) {
    AudioClipPtr clip = Render(Layer(R"("wave": "noise", "freq": 22050, "duration": 0.5)" + filter));
    return cs::Crossings(*clip, cs::Seconds(*clip, 0.05, 0.45));
  };
  double raw = brightness("");
  for (std::string shape : {"onepole", "biquad"}) {
    std::string low = R"(, "filter": {"type": "lowpass", "cutoff": 500, "shape": ")" + shape + "\"}";
    std::string high = R"(, "filter": {"type": "highpass", "cutoff": 8000, "shape": ")" + shape + "\"}";
    EXPECT_LT(brightness(low), raw / 3) << shape;
    EXPECT_GT(brightness(high), raw) << shape;
  }
  // A falling sweep ends darker than it starts.
  AudioClipPtr sweep = Render(Layer(R"("wave": "noise", "freq": 22050, "duration": 1,
      "filter": {"type": "lowpass", "cutoff": 8000, "cutoffEnd": 200})"));
  EXPECT_GT(cs::Crossings(*sweep, cs::Seconds(*sweep, 0.05, 0.2)),
            3 * cs::Crossings(*sweep, cs::Seconds(*sweep, 0.8, 0.95)));
}

TEST(Synthesizer, LoopFoldsTailsOntoItsStart) {
  // The note starts 0.1 s before the end and lasts 0.2 s, so its second half must open the clip.
  auto clipFor = [](bool loop) {
    // Zero attack and release keep the note at full level throughout, so a dip at the seam could
    // only come from the loop handling.
    return Render(R"({"duration": 1, "loop": )" + std::string(loop ? "true" : "false") +
                  R"(, "layers": [{"wave": "sine", "freq": 441, "duration": 0.2, "delay": 0.9,
                  "envelope": {"attack": 0, "release": 0}}]})");
  };
  AudioClipPtr loop = clipFor(true), once = clipFor(false);
  // The note runs from 0.9 s to 1.1 s in a 1 s clip, so its last 0.1 s lands at the start when
  // looping and is cut off otherwise. A full-level sine measures about 0.636 there.
  EXPECT_GT(cs::Rms(*loop, cs::Seconds(*loop, 0.0, 0.09)), 0.6);
  EXPECT_EQ(cs::Rms(*once, cs::Seconds(*once, 0.0, 0.09)), 0.0);
  // Seamless: around the seam the wave carries on unfaded, 0.1 s into the note.
  auto wave = [](double t) { return 0.9 * std::sin(2 * std::numbers::pi * 441 * t); };
  // By 0.1 s the note has made 44.1 cycles, so the wave stands near 0.53 instead of at zero and a
  // fade to silence would show. The last sample comes one sample period earlier in the same wave.
  EXPECT_NEAR(loop->Samples().front(), wave(0.1), 1e-3);
  EXPECT_NEAR(loop->Samples().back(), wave(0.1 - 1.0 / AudioClip::SAMPLE_RATE), 1e-3);
}
