// The sounds file is read without rendering: each clip is made on first use, once, and is the
// same clip however and wherever that happens.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/audio/SoundCatalogue.h"
#include "platform/audio/Synthesizer.h"

using namespace platform;

namespace {

const char* SOUNDS = STRIKEBAR_SOURCE_ASSETS "/sounds.json";

std::vector<float> AloneSamples(const nlohmann::json& file, const std::string& name) {
  SynthPreset preset = SynthPreset::FromJson(file.at(name), SOUNDS, "/" + name);
  return Synthesizer::Render(preset, name)->Samples();
}

TEST(LazySounds, ReadingRendersNothingYetKnowsEveryLength) {
  nlohmann::json file = nlohmann::json::parse(std::ifstream(SOUNDS));
  SoundCatalogue catalogue = SoundCatalogue::FromJson(file, SOUNDS);
  for (const std::string& name : catalogue.Names()) {
    AudioClipPtr clip = catalogue.Get(name);
    EXPECT_FALSE(clip->Ready()) << name;
    SynthPreset preset = SynthPreset::FromJson(file.at(name), SOUNDS, "/" + name);
    EXPECT_EQ(clip->FrameCount(), Synthesizer::Render(preset, name)->Samples().size()) << name;
  }
}

TEST(LazySounds, FirstUseOnAnyThreadGivesTheClipRenderedAlone) {
  nlohmann::json file = nlohmann::json::parse(std::ifstream(SOUNDS));
  for (const char* name : {"music", "explosion", "clickSound"}) {
    SoundCatalogue catalogue = SoundCatalogue::FromJson(file, SOUNDS);
    AudioClipPtr clip = catalogue.Get(name);
    std::vector<const std::vector<float>*> seen(4);
    std::vector<std::thread> threads;
    for (auto& s : seen) threads.emplace_back([&s, clip] { s = &clip->Samples(); });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(clip->Ready());
    for (auto* s : seen) EXPECT_EQ(s, &clip->Samples()) << name;  // rendered once, shared
    EXPECT_EQ(clip->Samples(), AloneSamples(file, name)) << name;
  }
}

TEST(LazySounds, BackgroundRenderingFinishesEveryClipAsIfAlone) {
  nlohmann::json file = nlohmann::json::parse(std::ifstream(SOUNDS));
  SoundCatalogue catalogue = SoundCatalogue::FromJson(file, SOUNDS);
  AudioClipPtr early = catalogue.Get("coin");
  early->Samples();  // one already played is left as it is
  catalogue.RenderInBackground();
  catalogue.Get("music")->Samples();  // asked for while the workers run: waits or renders, once
  catalogue.WaitForBackground();
  for (const std::string& name : catalogue.Names()) EXPECT_TRUE(catalogue.Get(name)->Ready()) << name;
  for (const char* name : {"music", "coin", "hit1"}) EXPECT_EQ(catalogue.Get(name)->Samples(), AloneSamples(file, name));
}

TEST(LazySounds, ACatalogueGoingAwayStopsItsWorkers) {
  SoundCatalogue catalogue = SoundCatalogue::Load(SOUNDS);
  AudioClipPtr kept = catalogue.Get("music");
  catalogue.RenderInBackground();
  catalogue = SoundCatalogue();  // joins the workers; clips held elsewhere stay usable
  EXPECT_EQ(kept->Samples().size(), kept->FrameCount());
}

}  // namespace
