// Mixing a preset's layers and notes into one clip.
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/AudioFilter.h"
#include "platform/audio/Oscillator.h"

namespace platform {
namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr int CUTOFF_UPDATE = 16;  // samples between filter retunes during a sweep

// Copying a Target still refers to the same buffer, so the layers and notes it is handed to all
// add into one mix.
struct Target {
  std::vector<float>& samples;
  bool wrap;  // a loop folds what runs past its end back onto its start
};

// Decay and release fall on a curve rather than a line: struck sounds read as more natural.
double EnvelopeLevel(const Envelope& e, double t, double duration) {
  // Entered only when attack is above zero, since t starts at 0, so the division is sound. The
  // decay test below guards its own division the same way.
  if (t < e.attack) return t / e.attack;
  t -= e.attack;
  // Measured from the end of the attack, like t from here on. With duration 0.1, attack 0.005 and
  // release 0.02 it is 0.075, which is 0.08 s into the note.
  double releaseStart = duration - e.attack - e.release;
  double level = e.sustain;
  if (t < e.decay) {
    double left = 1.0 - t / e.decay;
    // With sustain 0.5, halfway through the decay left is 0.5 and the level 0.5 + 0.5 * 0.25 =
    // 0.625.
    level = e.sustain + (1.0 - e.sustain) * left * left;
  }
  if (t >= releaseStart && e.release > 0.0) {
    // The release scales whatever level was reached, so it starts without a jump even in
    // mid-decay. The clamp matters because squaring a negative remainder would make the level rise
    // again.
    double left = std::max(0.0, 1.0 - (t - releaseStart) / e.release);
    level *= left * left;
  }
  return level;
}

// x is the fraction of the note played. From 400 to 100 Hz, halfway gives 250 on a linear slide
// and 200 on an exponential one, which covers equal musical intervals in equal times.
double Pitch(const SynthLayer& layer, double x) {
  if (layer.freq == layer.freqEnd) return layer.freq;
  if (layer.slide == Slide::Linear) return layer.freq + (layer.freqEnd - layer.freq) * x;
  return layer.freq * std::pow(layer.freqEnd / layer.freq, x);
}

// Starts at full level and only dips: a depth of 0.5 swings between 1 and 0.5.
double Tremolo(const SynthLayer& layer, double t) {
  if (!layer.tremolo) return 1.0;
  return 1.0 - layer.tremolo->depth * (0.5 - 0.5 * std::cos(TWO_PI * layer.tremolo->rate * t));
}

double Vibrato(const SynthLayer& layer, double t) {
  if (!layer.vibrato) return 1.0;
  return std::exp2(layer.vibrato->depth * std::sin(TWO_PI * layer.vibrato->rate * t) / 12.0);
}

void RenderNote(const SynthLayer& layer, double semitones, long start, Oscillator& osc, Target out) {
  const double rate = AudioClip::SAMPLE_RATE;
  const long size = static_cast<long>(out.samples.size());
  const long count = std::lround(layer.duration * rate);
  const double transpose = std::exp2(semitones / 12.0);
  // Made afresh for each note, so no filter state rings over from the one before. The oscillator
  // is shared by the layer's notes, with only its phase reset.
  std::optional<AudioFilter> filter;
  if (layer.filter) filter.emplace(*layer.filter, AudioClip::SAMPLE_RATE);
  const bool sweep = layer.filter && layer.filter->cutoff != layer.filter->cutoffEnd;
  osc.Restart();
  long index = start % size;
  for (long k = 0; k < count; ++k, ++index) {
    // With 1000 samples, a start of 900 and a count of 300, a loop fills 900 to 999 and then 0 to
    // 199; a one-shot drops the last 200.
    if (index == size) {
      if (!out.wrap) break;
      index = 0;
    }
    double t = k / rate, x = static_cast<double>(k) / count;
    // Also true at k = 0, where x is 0 and the cutoff is exactly the starting one. Retuning in
    // steps avoids a pow for each sample.
    if (sweep && k % CUTOFF_UPDATE == 0) {
      filter->SetCutoff(layer.filter->cutoff * std::pow(layer.filter->cutoffEnd / layer.filter->cutoff, x));
    }
    float s = osc.Next(Pitch(layer, x) * transpose * Vibrato(layer, t));
    if (filter) s = filter->Process(s);
    double level = layer.gain * EnvelopeLevel(layer.envelope, t, layer.duration) * Tremolo(layer, t);
    out.samples[static_cast<size_t>(index)] += static_cast<float>(s * level);
  }
}

void RenderLayer(const SynthLayer& layer, uint32_t seed, Target out) {
  Oscillator osc(layer.wave, seed, AudioClip::SAMPLE_RATE);
  const NoteSequence& seq = layer.sequence;
  for (int slot = 0; slot < seq.Slots(); ++slot) {
    // Repeats wrap round the list: with 3 notes played twice, slot 4 plays notes[1]. A rest is
    // skipped but still takes up its slot's time.
    const std::optional<double>& note = seq.notes[static_cast<size_t>(slot) % seq.notes.size()];
    if (!note) continue;
    long start = std::lround((layer.delay + slot * seq.step) * AudioClip::SAMPLE_RATE);
    if (start >= static_cast<long>(out.samples.size())) {
      // With a step of zero or more, later slots start no earlier, so none of them would fit
      // either.
      if (!out.wrap) break;
      start %= static_cast<long>(out.samples.size());
    }
    RenderNote(layer, *note, start, osc, out);
  }
}

void Normalise(std::vector<float>& samples, double peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Silence has no peak to scale by; dividing by it would fill the clip with NaN.
  if (loudest <= 0.0f) return;
  float scale = static_cast<float>(peak) / loudest;
  for (float& s : samples) s *= scale;
}

void Fade(std::vector<float>& samples) {
  // Capping each fade at a quarter keeps the two from overlapping in a very short clip.
  size_t quarter = samples.size() / 4;
  size_t in = std::min(quarter, static_cast<size_t>(Synthesizer::FADE_IN * AudioClip::SAMPLE_RATE));
  size_t out = std::min(quarter, static_cast<size_t>(Synthesizer::FADE_OUT * AudioClip::SAMPLE_RATE));
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace

AudioClipPtr Synthesizer::Render(const SynthPreset& preset, std::string name) {
  return std::make_shared<const AudioClip>(std::move(name), RenderSamples(preset));
}

size_t Synthesizer::FrameCount(const SynthPreset& preset) {
  return static_cast<size_t>(std::lround(preset.Duration() * AudioClip::SAMPLE_RATE));
}

std::vector<float> Synthesizer::RenderSamples(const SynthPreset& preset) {
  std::vector<float> samples(FrameCount(preset), 0.0f);
  // RenderNote takes the start modulo the buffer size, so an empty buffer must not get that far.
  if (samples.empty()) return samples;
  Target out{samples, preset.loop};
  for (size_t i = 0; i < preset.layers.size(); ++i) {
    // Each layer gets its own seed, so two noise layers do not repeat the same values. For seed 1
    // they are 7919, 7920 and so on.
    RenderLayer(preset.layers[i], preset.seed * 7919u + static_cast<uint32_t>(i), out);
  }
  // Fading comes before normalising because it may lower the loudest sample, and the peak must
  // hold for the finished clip. A loop is not faded, as that would leave a dip at each repeat.
  if (!preset.loop) Fade(samples);
  Normalise(samples, preset.peak);
  return samples;
}

}  // namespace platform
