// Sound presets: defaults, derived lengths and the errors bad preset data gives.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/SoundCatalogue.h"
#include "platform/audio/SynthPreset.h"
#include "platform/core/ContentError.h"

using nlohmann::json;
using platform::ContentError;
using platform::SynthPreset;

namespace {

// Feeds small JSON presets to the parser and checks either the values it fills in or the error it
// raises. Good presets go straight to SynthPreset::FromJson; bad ones go through
// SoundCatalogue::FromJson as an entry of a sounds file, so the reported path starts with the
// preset's name. This layer has just the three keys that make it valid, so a key added beside or
// around it is the only thing that can be wrong.
const char* GOOD_LAYER = R"({"wave": "sine", "freq": 440, "duration": 1})";

json WithLayer(const std::string& layerJson) {
  return json::parse(R"({"layers": [)" + layerJson + "]}");
}

}  // namespace

TEST(SynthPreset, DefaultsAndDerivedDuration) {
  SynthPreset p = SynthPreset::FromJson(WithLayer(R"({"wave": "noise", "freq": 100, "duration": 0.05,
      "delay": 0.2, "sequence": {"notes": [0, null, 0], "step": 0.1, "repeat": 2}})"), "f", "");
  ASSERT_EQ(p.layers.size(), 1u);
  const platform::SynthLayer& l = p.layers[0];
  // Without an end frequency the pitch holds, so the end equals the start.
  EXPECT_EQ(l.freqEnd, 100.0);
  EXPECT_EQ(l.slide, platform::Slide::Exponential);
  // A null note stays empty, which keeps it apart from the note 0 beside it.
  EXPECT_FALSE(l.sequence.notes[1].has_value());
  EXPECT_LE(l.envelope.attack + l.envelope.release, l.duration);  // default ramps shrink to fit
  // Three notes repeated twice make six steps. The last starts five steps after the delay and
  // lasts 0.05, so the total is 0.2 + 0.5 + 0.05 = 0.75 seconds.
  EXPECT_DOUBLE_EQ(p.Duration(), 0.2 + 5 * 0.1 + 0.05);
  EXPECT_FALSE(p.loop);
  EXPECT_EQ(p.peak, 0.9);

  json fixed = WithLayer(GOOD_LAYER);
  fixed["duration"] = 0.25;
  // A duration given on the preset wins over the 1 second its layer would need.
  EXPECT_DOUBLE_EQ(SynthPreset::FromJson(fixed, "f", "").Duration(), 0.25);
}

TEST(SynthPreset, BadPresetsNameFilePathAndExpectation) {
  // Top-level keys beside one good layer, and keys added to a good layer.
  auto top = [](const std::string& extra) {
    return R"({"layers": [)" + std::string(GOOD_LAYER) + "], " + extra + "}";
  };
  // The extra keys must land inside the layer's braces, so the layer is spelled out here and left
  // open instead of reusing GOOD_LAYER.
  auto layer = [](const std::string& extra) {
    return R"({"layers": [{"wave": "sine", "freq": 1, "duration": 1, )" + extra + "}]}";
  };
  // The path must match exactly, while expected is only a part of the message, so the wording
  // around it can change.
  struct Case {
    std::string preset, path, expected;
  } cases[] = {
      {"5", "/s", "an object"},
      {"{}", "/s/layers", "required"},
      {R"({"layers": []})", "/s/layers", "array of 1"},
      {R"({"layers": {}})", "/s/layers", "array of 1"},
      {R"({"layers": [3]})", "/s/layers/0", "an object"},
      {top(R"("volume": 1)"), "/s/volume", "known key"},
      {top(R"("loop": true)"), "/s/duration", "required when loop"},
      {top(R"("loop": "yes", "duration": 1)"), "/s/loop", "true or false"},
      {top(R"("seed": -1)"), "/s/seed", "whole number"},
      {top(R"("seed": 18446744073709551615)"), "/s/seed", "whole number"},
      {top(R"("peak": 1.5)"), "/s/peak", "got 1.5"},
      {R"({"layers": [)" + std::string(GOOD_LAYER) + R"(, {"wave": "sine"}]})", "/s/layers/1/freq",
       "required"},
      {R"({"layers": [{"wave": "sawtooth", "freq": 1, "duration": 1}]})", "/s/layers/0/wave", "sine, square"},
      {R"({"layers": [{"wave": 1, "freq": 1, "duration": 1}]})", "/s/layers/0/wave", "one of the strings"},
      {R"({"layers": [{"wave": "sine", "freq": "440", "duration": 1}]})", "/s/layers/0/freq", "a number"},
      {R"({"layers": [{"wave": "sine", "freq": 0, "duration": 1}]})", "/s/layers/0/freq", "got 0"},
      {R"({"layers": [{"wave": "sine", "freq": 1}]})", "/s/layers/0/duration", "required"},
      {layer(R"("frequency": 2)"), "/s/layers/0/frequency", "known key"},
      {layer(R"("slide": "log")"), "/s/layers/0/slide", "linear, exp"},
      {layer(R"("gain": 5)"), "/s/layers/0/gain", "from 0 to 4"},
      {layer(R"("envelope": {"sustain": 1.5})"), "/s/layers/0/envelope/sustain", "from 0 to 1"},
      {layer(R"("envelope": {"attack": 0.5, "release": 0.6})"), "/s/layers/0/envelope", "no longer than"},
      {layer(R"("filter": {"type": "lowpass"})"), "/s/layers/0/filter/cutoff", "required"},
      {layer(R"("filter": {"type": "bandpass", "cutoff": 9})"), "/s/layers/0/filter/type",
       "lowpass, highpass"},
      {layer(R"("filter": {"type": "lowpass", "cutoff": 500, "q": 0})"), "/s/layers/0/filter/q", "got 0"},
      {layer(R"("tremolo": {"rate": 4, "depth": 2})"), "/s/layers/0/tremolo/depth", "from 0 to 1"},
      {layer(R"("vibrato": [])"), "/s/layers/0/vibrato", "an object"},
      {layer(R"("sequence": {"notes": [0, "C"], "step": 1})"), "/s/layers/0/sequence/notes/1", "a number"},
      {layer(R"("sequence": {"notes": [], "step": 1})"), "/s/layers/0/sequence/notes", "array of 1"},
      {layer(R"("sequence": {"notes": [0]})"), "/s/layers/0/sequence/step", "required"},
      {layer(R"("sequence": {"notes": [0], "step": 1, "repeat": 1.5})"), "/s/layers/0/sequence/repeat",
       "whole number"},
      {layer(R"("sequence": {"notes": [0], "step": 10, "repeat": 100})"), "/s", "60 seconds"},
  };
  // Some faults belong to no single key and are reported one level up. Attack 0.5 and release 0.6
  // are each fine but together exceed the 1 second note, so the path names the envelope. One note
  // with step 10 and 100 repeats starts its last note at 990 seconds, past the 60 second limit,
  // and the path names the whole preset.
  for (const Case& c : cases) {
    // The preset is stored under \"s\", which is where the /s in the expected paths comes from.
    json file = {{"s", json::parse(c.preset)}};
    try {
      platform::SoundCatalogue::FromJson(file, "sounds.json");
      ADD_FAILURE() << "accepted " << c.preset;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "sounds.json") << c.preset;
      EXPECT_EQ(e.JsonPath(), c.path) << c.preset;
      EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << c.preset << " -> " << e.what();
    }
  }
}

TEST(SynthPreset, PathsEscapeOddPresetNames) {
  // JSON Pointer writes ~ as ~0 and / as ~1, so this name must come out as hit~1big~01. Escaping
  // the slash first would be wrong, because the ~ it brings in would then be escaped as well.
  json file = {{"hit/big~1", json::parse(R"({"layers": [{"wave": "sine"}]})")}};
  try {
    platform::SoundCatalogue::FromJson(file, "sounds.json");
    FAIL() << "accepted a layer without freq";
  } catch (const ContentError& e) {
    // The layer lacks both freq and duration; freq is the one reported.
    EXPECT_EQ(e.JsonPath(), "/hit~1big~01/layers/0/freq");
  }
}
