// Loading the sounds file and rendering each preset.
#include "platform/audio/SoundCatalogue.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/audio/PresetReader.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/ContentError.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Presets are independent, so start-up renders them side by side, longest first so that none
// starts last; each result is the same as rendering it alone.
using NamedClips = std::vector<std::pair<std::string, AudioClipPtr>>;

NamedClips RenderAll(const std::map<std::string, SynthPreset>& presets) {
  std::vector<std::pair<std::string, const SynthPreset*>> jobs;
  for (const auto& [name, preset] : presets) jobs.emplace_back(name, &preset);
  auto cost = [](const SynthPreset* p) { return p->Duration() * static_cast<double>(p->layers.size()); };
  std::stable_sort(jobs.begin(), jobs.end(),
                   [&](const auto& a, const auto& b) { return cost(a.second) > cost(b.second); });
  NamedClips clips(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < jobs.size();) {
      clips[i] = {jobs[i].first, Synthesizer::Render(*jobs[i].second, jobs[i].first)};
    }
  };
  size_t workers = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  try {
    for (size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // Without spare threads the calling thread simply renders more of them.
  }
  work();
  for (std::thread& t : threads) t.join();
  return clips;
}

}  // namespace

SoundCatalogue SoundCatalogue::Load(const std::string& path) {
  nlohmann::json json = ReadJsonFile(path, "sounds file");
  return FromJson(json, path);
}

SoundCatalogue SoundCatalogue::FromJson(const nlohmann::json& json, const std::string& file) {
  if (!json.is_object()) throw ContentError(file, "", "an object of named sound presets");
  // Check every preset before rendering any, so a typo fails fast instead of after seconds of work.
  PresetReader root(json, file, "");
  std::map<std::string, SynthPreset> presets;
  for (const auto& [name, value] : json.items()) {
    presets.emplace(name, SynthPreset::FromJson(value, file, root.Child(name).Path()));
  }
  SoundCatalogue catalogue;
  for (const auto& [name, clip] : RenderAll(presets)) catalogue.clips_.emplace(name, clip);
  return catalogue;
}

AudioClipPtr SoundCatalogue::Get(const std::string& name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  Log::Warning("sound \"" + name + "\" is not in the catalogue; it stays silent");
  return nullptr;
}

std::vector<std::string> SoundCatalogue::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace platform
