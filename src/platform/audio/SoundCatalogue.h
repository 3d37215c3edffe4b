// Every sound of the game by name, read from the presets file. Reading checks every preset but
// renders none: a clip is rendered when something first needs its samples, or ahead of time by
// RenderInBackground.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/AudioClip.h"

namespace platform {

class SoundCatalogue {
 public:
  SoundCatalogue();
  ~SoundCatalogue();  // stops and waits for the background rendering
  SoundCatalogue(SoundCatalogue&&) noexcept;
  SoundCatalogue& operator=(SoundCatalogue&&) noexcept;

  // Reads an object of named presets. Throws ContentError on a missing, unreadable or bad file.
  static SoundCatalogue Load(const std::string& path);
  // The same from JSON already read; `file` names it in errors.
  static SoundCatalogue FromJson(const nlohmann::json& json, const std::string& file);

  // The clip called name, or nullptr (with a warning) when there is none.
  AudioClipPtr Get(const std::string& name) const;
  bool Has(const std::string& name) const { return clips_.count(name) != 0; }
  std::vector<std::string> Names() const;  // sorted

  // Renders every clip not yet rendered on worker threads, longest first, so that sounds a
  // window plays later are ready without holding up its first frame. Once per catalogue.
  void RenderInBackground() const;
  void WaitForBackground() const;  // until every clip the workers took is rendered

 private:
  struct Workers;
  std::map<std::string, AudioClipPtr> clips_;
  mutable std::unique_ptr<Workers> workers_;
};

}  // namespace platform
