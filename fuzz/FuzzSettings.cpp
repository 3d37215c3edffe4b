// Fuzz target: the settings reader, with the input as the defaults file and as the user's file
// over the shipped defaults. Bad defaults must be a ContentError, a bad user file a log line.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace {

const std::string& ShippedDefaults() {
  static const std::string text = [] {
    std::ifstream in(std::string(STRIKEBAR_SOURCE_ASSETS) + "/config/settings.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }();
  return text;
}

void ReadEveryKey(const platform::Settings& s) {
  for (const auto& [key, value] : s.Values().items()) {
    s.GetString(key);
    s.GetFloat(key);
    s.GetInt(key);
    s.GetBool(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  platform::Log::Clear();
  try {
    platform::Settings defaults;
    defaults.LoadDefaultsText(text, "settings.json");
    ReadEveryKey(defaults);
  } catch (const platform::ContentError&) {
  }
  platform::Settings layered;
  layered.LoadDefaultsText(ShippedDefaults(), "settings.json");
  layered.LoadUserText(text, "user.json");
  ReadEveryKey(layered);
  return 0;
}
