// The game's settings: shipped defaults, then the user's own file, then command-line flags.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace platform {

class Settings {
 public:
  // Throws ContentError when the file is missing, is not JSON, is not an object, or holds a
  // number no setting can take; the defaults also fix which keys exist and of what type each is.
  void LoadDefaults(const std::string& file);
  void LoadDefaultsText(const std::string& text, const std::string& file);
  // Optional: a missing file is fine. Bad JSON, unknown keys and wrong types are logged by name
  // and skipped; so is anything but a regular file of at most MAX_USER_FILE_BYTES.
  void LoadUser(const std::string& file);
  // Far above any hand-written settings file; bounds what a stray file can make us read.
  static constexpr size_t MAX_USER_FILE_BYTES = 256 * 1024;
  void LoadUserText(const std::string& text, const std::string& file);
  // An override from the command line, checked like the user's file; false when refused.
  bool Set(const std::string& key, const nlohmann::json& value);

  bool Has(const std::string& key) const;
  // A missing key, or one of another type, gives the fallback. Once defaults are loaded that is
  // a fault of the defaults file: it is logged and kept for ThrowIfFaulty (the getters are called
  // from scripts and routines, which must not unwind); with no defaults it is a warning per key.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  const nlohmann::json& Values() const { return values_; }
  // Throws the first fault of the defaults file that a getter met, if any.
  void ThrowIfFaulty() const;

  // assets/config/settings.json, then settings.json of the config folder.
  void LoadStandardFiles();

  // The instance the static Current() returns; it stays owned by the caller. With none set,
  // Current() is an empty instance whose getters return their fallbacks.
  static void Use(Settings* settings);
  static const Settings& Current();

 private:
  bool Accept(const std::string& key, const nlohmann::json& value, const std::string& source);
  const nlohmann::json* Find(const std::string& key, const char* wanted,
                             bool (*fits)(const nlohmann::json&)) const;

  void Fault(const std::string& key, const std::string& problem) const;

  nlohmann::json values_ = nlohmann::json::object();
  std::string defaultsFile_;
  mutable std::set<std::string> warned_;
  mutable std::string fault_, faultKey_;
};

}  // namespace platform
