// Reading and checking sound presets.
#include "platform/audio/SynthPreset.h"

#include <algorithm>

#include "platform/audio/PresetReader.h"

namespace platform {
namespace {

// Turns one preset's JSON into a SynthPreset, checking it on the way so that the synthesiser can
// rely on the ranges. FromJson reads the top level and hands each layer to ReadLayer, which calls
// the smaller readers for the nested objects it finds. Each reader first rejects unknown keys,
// then fills a default-built struct, whose initial values often serve as the fallbacks. Checks
// that span several fields come after those fields are read.
constexpr double MAX_FREQ = 22050.0;  // Nyquist at the clip rate; noise there is white
constexpr double MAX_NOTE = 30.0;

Envelope ReadEnvelope(const PresetReader& r, double duration) {
  r.ExpectObject({"attack", "decay", "sustain", "release"});
  Envelope e;
  e.attack = r.Number("attack", 0, MAX_NOTE, e.attack);
  e.decay = r.Number("decay", 0, MAX_NOTE, e.decay);
  e.sustain = r.Number("sustain", 0, 1, e.sustain);
  e.release = r.Number("release", 0, MAX_NOTE, e.release);
  // The small tolerance lets ramps that exactly fill the note pass despite rounding. Defaults
  // count too: an empty envelope object on a 0.02 s layer adds up to 0.025 and is refused.
  if (e.attack + e.decay + e.release > duration + 1e-9) {
    r.Fail("attack + decay + release (unset ones count as 0.005, 0 and 0.02) "
           "no longer than the layer's duration");
  }
  return e;
}

Modulation ReadModulation(const PresetReader& r, double maxDepth) {
  r.ExpectObject({"rate", "depth"});
  // Both keys are required once the object is present. The caller sets the depth limit because
  // vibrato measures it in semitones and tremolo as a fraction.
  return Modulation{r.Number("rate", 0.01, 200), r.Number("depth", 0, maxDepth)};
}

FilterSettings ReadFilter(const PresetReader& r) {
  r.ExpectObject({"type", "shape", "cutoff", "cutoffEnd", "q"});
  FilterSettings f;
  // The strings must stay in the order of the enum's values, because the index is cast directly.
  // The same holds for shape, wave and slide.
  f.type = static_cast<FilterType>(r.Choice("type", {"lowpass", "highpass"}));
  f.shape = static_cast<FilterShape>(r.Choice("shape", {"onepole", "biquad"}, 1));
  f.cutoff = r.Number("cutoff", 10, 20000);
  // Falls back to the cutoff just read, not the struct's default, so leaving it out means no
  // sweep. freqEnd does the same with freq.
  f.cutoffEnd = r.Number("cutoffEnd", 10, 20000, f.cutoff);
  f.q = r.Number("q", 0.1, 20, f.q);
  return f;
}

NoteSequence ReadSequence(const PresetReader& r) {
  r.ExpectObject({"notes", "step", "repeat"});
  NoteSequence s;
  if (!r.Has("notes")) r.Fail("notes", "an array of semitone offsets (required)");
  PresetReader notes = r.Child("notes");
  size_t count = notes.ExpectArray(1, 1024);
  // The struct starts with a single note at offset 0, which must go before the file's notes are
  // added.
  s.notes.clear();
  for (size_t i = 0; i < count; ++i) {
    PresetReader note = notes.Item(i);
    // null becomes an empty entry, a rest that still takes up its step.
    if (note.Value().is_null()) s.notes.emplace_back();
    else s.notes.emplace_back(note.AsNumber(-60, 60));
  }
  s.step = r.Number("step", 0.001, 10);
  s.repeat = r.Integer("repeat", 1, 1024, 1);
  return s;
}

SynthLayer ReadLayer(const PresetReader& r) {
  r.ExpectObject({"wave", "freq", "freqEnd", "slide", "duration", "envelope", "gain", "delay", "vibrato",
                  "tremolo", "filter", "sequence"});
  SynthLayer l;
  l.wave = static_cast<Waveform>(r.Choice("wave", {"sine", "square", "saw", "triangle", "noise"}));
  l.freq = r.Number("freq", 1, MAX_FREQ);
  l.freqEnd = r.Number("freqEnd", 1, MAX_FREQ, l.freq);
  l.slide = static_cast<Slide>(r.Choice("slide", {"linear", "exp"}, 1));
  l.duration = r.Number("duration", 0.001, MAX_NOTE);
  if (r.Has("envelope")) {
    l.envelope = ReadEnvelope(r.Child("envelope"), l.duration);
  } else {  // the default ramps must still fit a very short note
    // Halving caps the sum at the note's length: a 0.004 s note gets 0.002 s of attack and 0.002 s
    // of release.
    l.envelope.attack = std::min(l.envelope.attack, l.duration / 2);
    l.envelope.release = std::min(l.envelope.release, l.duration / 2);
  }
  l.gain = r.Number("gain", 0, 4, l.gain);
  l.delay = r.Number("delay", 0, SynthPreset::MAX_DURATION, l.delay);
  if (r.Has("vibrato")) l.vibrato = ReadModulation(r.Child("vibrato"), 24);
  if (r.Has("tremolo")) l.tremolo = ReadModulation(r.Child("tremolo"), 1);
  if (r.Has("filter")) l.filter = ReadFilter(r.Child("filter"));
  if (r.Has("sequence")) l.sequence = ReadSequence(r.Child("sequence"));
  return l;
}

}  // namespace

double SynthPreset::Duration() const {
  if (duration) return *duration;
  double end = 0.0;
  // The layer that ends last decides, which need not be the last one listed.
  for (const SynthLayer& layer : layers) end = std::max(end, layer.End());
  return end;
}

SynthPreset SynthPreset::FromJson(const nlohmann::json& json, const std::string& file,
                                  const std::string& path) {
  PresetReader r(json, file, path);
  r.ExpectObject({"layers", "seed", "duration", "loop", "peak"});
  SynthPreset p;
  if (!r.Has("layers")) r.Fail("layers", "an array of layers (required)");
  PresetReader layers = r.Child("layers");
  size_t count = layers.ExpectArray(1, 64);
  for (size_t i = 0; i < count; ++i) p.layers.push_back(ReadLayer(layers.Item(i)));
  p.seed = static_cast<uint32_t>(r.Integer("seed", 0, 1 << 30, 1));
  if (r.Has("duration")) p.duration = r.Number("duration", 0.001, MAX_DURATION);
  p.loop = r.Boolean("loop", false);
  // A loop's length sets where tails wrap round, so it is not derived from the layers.
  if (p.loop && !p.duration) r.Fail("duration", "the loop's length in seconds (required when loop is true)");
  p.peak = r.Number("peak", 0.01, 1, p.peak);
  // An explicit duration is already within the limit, so this catches derived ones: a single note
  // with delay 50 and duration 20 ends at 70 and fails.
  if (p.Duration() > MAX_DURATION) r.Fail("a clip no longer than 60 seconds (its layers end later)");
  return p;
}

}  // namespace platform
