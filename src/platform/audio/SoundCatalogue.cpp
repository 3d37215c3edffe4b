// Loading the sounds file, and rendering its presets ahead of use.
#include "platform/audio/SoundCatalogue.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/audio/PresetReader.h"
#include "platform/audio/Synthesizer.h"
#include "platform/core/ContentError.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"

namespace platform {

// Each worker takes the next clip until none are left or the catalogue goes; each result is the
// same as rendering it alone, and a clip a voice asks for meanwhile is rendered once either way.
struct SoundCatalogue::Workers {
  std::vector<AudioClipPtr> jobs;
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;

  void Work() {
    for (size_t i; !stop.load() && (i = next++) < jobs.size();) jobs[i]->Samples();
  }
  void Join() {
    for (std::thread& t : threads) t.join();
    threads.clear();
  }
  ~Workers() {
    stop = true;
    Join();
  }
};

SoundCatalogue::SoundCatalogue() = default;
SoundCatalogue::~SoundCatalogue() = default;
SoundCatalogue::SoundCatalogue(SoundCatalogue&&) noexcept = default;
SoundCatalogue& SoundCatalogue::operator=(SoundCatalogue&&) noexcept = default;

SoundCatalogue SoundCatalogue::Load(const std::string& path) {
  nlohmann::json json = ReadJsonFile(path, "sounds file");
  return FromJson(json, path);
}

SoundCatalogue SoundCatalogue::FromJson(const nlohmann::json& json, const std::string& file) {
  if (!json.is_object()) throw ContentError(file, "", "an object of named sound presets");
  PresetReader root(json, file, "");
  SoundCatalogue catalogue;
  for (const auto& [name, value] : json.items()) {
    auto preset = std::make_shared<const SynthPreset>(SynthPreset::FromJson(value, file, root.Child(name).Path()));
    size_t frames = Synthesizer::FrameCount(*preset);
    catalogue.clips_.emplace(name, std::make_shared<const AudioClip>(
                                       name, frames, [preset] { return Synthesizer::RenderSamples(*preset); }));
  }
  return catalogue;
}

void SoundCatalogue::RenderInBackground() const {
  if (workers_ || clips_.empty()) return;
  workers_ = std::make_unique<Workers>();
  for (const auto& [name, clip] : clips_)
    if (!clip->Ready()) workers_->jobs.push_back(clip);
  std::stable_sort(workers_->jobs.begin(), workers_->jobs.end(),
                   [](const AudioClipPtr& a, const AudioClipPtr& b) { return a->FrameCount() > b->FrameCount(); });
  // One core is left to the thread drawing the first frames.
  unsigned cores = std::thread::hardware_concurrency();
  size_t count = std::min<size_t>(workers_->jobs.size(), cores > 2 ? cores - 1 : 1);
  try {
    for (size_t i = 0; i < count; ++i) workers_->threads.emplace_back([w = workers_.get()] { w->Work(); });
  } catch (const std::system_error&) {
    // Without threads each clip is rendered when it is first played instead.
  }
}

void SoundCatalogue::WaitForBackground() const {
  if (workers_) workers_->Join();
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
