// A synthesised sound described as data: layers of oscillators with envelopes, slides and filters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };
enum class Slide { Linear, Exponential };
enum class FilterType { LowPass, HighPass };
enum class FilterShape { OnePole, Biquad };

struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double sustain = 1.0;  // level held between decay and release
  double release = 0.02;
};

struct Modulation {
  double rate = 0.0;   // Hz
  double depth = 0.0;  // semitones for vibrato, 0..1 of the level for tremolo
};

struct FilterSettings {
  FilterType type = FilterType::LowPass;
  FilterShape shape = FilterShape::Biquad;
  double cutoff = 1000.0;     // Hz at the note's start
  double cutoffEnd = 1000.0;  // Hz at the note's end; the sweep is exponential
  double q = 0.707;
};

// Notes are semitone offsets from the layer's pitch; an empty entry is a rest.
struct NoteSequence {
  std::vector<std::optional<double>> notes{0.0};
  double step = 0.0;  // seconds between note starts
  int repeat = 1;     // times the whole sequence plays

  int Slots() const { return static_cast<int>(notes.size()) * repeat; }
};

struct SynthLayer {
  Waveform wave = Waveform::Sine;
  double freq = 440.0;  // for noise: roughly its bandwidth (random values are drawn at twice it)
  double freqEnd = 440.0;
  Slide slide = Slide::Exponential;
  double duration = 0.1;  // one note, release included
  Envelope envelope;
  double gain = 1.0;
  double delay = 0.0;
  std::optional<Modulation> vibrato;
  std::optional<Modulation> tremolo;
  std::optional<FilterSettings> filter;
  NoteSequence sequence;

  double End() const { return delay + (sequence.Slots() - 1) * sequence.step + duration; }
};

struct SynthPreset {
  static constexpr double MAX_DURATION = 60.0;

  std::vector<SynthLayer> layers;
  uint32_t seed = 1;
  std::optional<double> duration;  // when absent, the clip ends with its last note
  bool loop = false;               // tails wrap round to the start so the clip repeats seamlessly
  double peak = 0.9;               // the loudest sample after normalising

  double Duration() const;

  // Throws ContentError naming file and the JSON path below `path` on any unknown key,
  // wrong type or out-of-range value.
  static SynthPreset FromJson(const nlohmann::json& json, const std::string& file, const std::string& path);
};

}  // namespace platform
