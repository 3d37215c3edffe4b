// The audio part of the frame: owns the mixer that audio sources play through, advances it by
// real time each frame (sounds keep going while the game is paused), and holds the run's one
// sound catalogue.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundCatalogue.h"
#include "platform/core/System.h"

namespace platform {

class AudioSystem : public System {
 public:
  AudioSystem();  // a NullMixer until a device backend is set
  explicit AudioSystem(std::unique_ptr<Mixer> mixer);
  ~AudioSystem() override;

  // Replace before the first scene loads: voices of the old mixer are stopped, and sources
  // that were playing through it no longer count as playing.
  void SetMixer(std::unique_ptr<Mixer> mixer);
  Mixer& GetMixer() const { return *mixer_; }
  // Changes with every SetMixer, so a source can tell its voice ids belong to an old mixer.
  unsigned MixerGeneration() const { return generation_; }

  void BeginFrame(World& world) override;

  // The sounds file of the run, read once per process on first use; setting the same file again
  // keeps it and whatever of it was rendered.
  static void SetCatalogueFile(const std::string& path);
  static bool HasCatalogueFile();
  // Loads on first use (throws ContentError for a bad file); empty when no file is set.
  static const SoundCatalogue& Catalogue();

 private:
  std::unique_ptr<Mixer> mixer_;
  unsigned generation_ = 1;
};

}  // namespace platform
