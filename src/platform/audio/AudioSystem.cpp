// The mixer's frame tick and the process-wide sound catalogue.
#include "platform/audio/AudioSystem.h"

#include <optional>

#include "platform/audio/NullMixer.h"
#include "platform/core/World.h"

namespace platform {
namespace {

// Drives whichever mixer is installed and keeps one sound catalogue for the whole process. Each
// AudioSystem owns its mixer, and a null one is replaced by a NullMixer, so the other methods use
// the pointer unchecked. The catalogue is static state: SetCatalogueFile picks the file, and the
// next Catalogue() call loads it.
struct CatalogueCache {
  std::string file;
  std::optional<SoundCatalogue> loaded;  // for `file`
};

CatalogueCache& Cache() {
  static CatalogueCache cache;
  return cache;
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(std::make_unique<NullMixer>()) {}

AudioSystem::AudioSystem(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {
  if (!mixer_) mixer_ = std::make_unique<NullMixer>();
}

AudioSystem::~AudioSystem() { mixer_->StopAll(); }

void AudioSystem::SetMixer(std::unique_ptr<Mixer> mixer) {
  mixer_->StopAll();
  mixer_ = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
  ++generation_;
}

void AudioSystem::BeginFrame(World& world) { mixer_->Update(world.GetTime().realDelta); }

void AudioSystem::SetCatalogueFile(const std::string& path) {
  CatalogueCache& cache = Cache();
  if (cache.file == path) return;
  cache.file = path;
  // A reference returned earlier by Catalogue() is no longer valid after this.
  cache.loaded.reset();
}

bool AudioSystem::HasCatalogueFile() { return !Cache().file.empty(); }

const SoundCatalogue& AudioSystem::Catalogue() {
  static const SoundCatalogue empty;
  CatalogueCache& cache = Cache();
  if (cache.file.empty()) return empty;
  // If Load throws, loaded stays empty and the next call tries again.
  if (!cache.loaded) cache.loaded = SoundCatalogue::Load(cache.file);
  return *cache.loaded;
}

}  // namespace platform
