// The sounds' cost: reading the sounds file, and rendering all of it.
#include <benchmark/benchmark.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/audio/SoundCatalogue.h"
#include "platform/audio/Synthesizer.h"

namespace {

// Times a complete load of the sound catalogue, then the rendering of three single presets taken
// from the same file.
const char* SOUNDS = STRIKEBAR_SOURCE_ASSETS "/sounds.json";

// What start-up pays now: reading and checking the file, no rendering.
void LoadAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    platform::SoundCatalogue catalogue = platform::SoundCatalogue::Load(SOUNDS);
    benchmark::DoNotOptimize(catalogue);
  }
}
BENCHMARK(LoadAllSounds)->Unit(benchmark::kMillisecond);

// What a window's workers do behind its first frames: every clip, side by side.
void RenderAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    platform::SoundCatalogue catalogue = platform::SoundCatalogue::Load(SOUNDS);
    catalogue.RenderInBackground();
    catalogue.WaitForBackground();
    benchmark::DoNotOptimize(catalogue);
  }
}
BENCHMARK(RenderAllSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each preset alone, to see which ones dominate start-up.
void RenderOne(benchmark::State& state, const std::string& name) {
  // Parsing and preset conversion happen once, before the loop, so the timing covers Render alone.
  // A name absent from the file makes json.at throw.
  nlohmann::json json = nlohmann::json::parse(std::ifstream(SOUNDS));
  platform::SynthPreset preset = platform::SynthPreset::FromJson(json.at(name), SOUNDS, "/" + name);
  // Handing the result to DoNotOptimize keeps the compiler from dropping the unused sound.
  for (auto _ : state) benchmark::DoNotOptimize(platform::Synthesizer::Render(preset, name));
}
BENCHMARK_CAPTURE(RenderOne, music, std::string("music"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, explosion, std::string("explosion"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOne, clickSound, std::string("clickSound"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
