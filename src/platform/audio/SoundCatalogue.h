// Every sound of the game by name, synthesised once from the presets file when it is loaded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/audio/AudioClip.h"

namespace platform {

class SoundCatalogue {
 public:
  // Reads an object of named presets. Throws ContentError on a missing, unreadable or bad file.
  static SoundCatalogue Load(const std::string& path);
  // The same from JSON already read; `file` names it in errors.
  static SoundCatalogue FromJson(const nlohmann::json& json, const std::string& file);

  // The clip called name, or nullptr (with a warning) when there is none.
  AudioClipPtr Get(const std::string& name) const;
  bool Has(const std::string& name) const { return clips_.count(name) != 0; }
  std::vector<std::string> Names() const;  // sorted

 private:
  std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace platform
