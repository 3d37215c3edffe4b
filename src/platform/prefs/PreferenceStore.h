// The player's preference store: 32-bit integers under string keys, saved atomically to one file.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform {

class PreferenceStore {
 public:
  // An empty path keeps the store in memory only (Load and Save then do nothing).
  explicit PreferenceStore(std::string path = "");

  // Replaces the values with the file's. A missing file is an empty store; a damaged one is
  // moved aside (logged) and the store starts empty.
  void Load();
  // Writes every value; on failure logs an error and returns false, keeping the values.
  bool Save();

  bool HasKey(const std::string& key) const;
  int32_t GetInt(const std::string& key) const;  // 0 for a missing key
  void SetInt(const std::string& key, int32_t value);
  void DeleteKey(const std::string& key);
  // Erases every key and saves at once, so an erase is never undone by a later crash.
  void DeleteAll();

  const std::string& Path() const { return path_; }
  const std::map<std::string, int32_t>& Values() const { return values_; }

  static constexpr const char* FORMAT = "strikebar-prefs";
  static constexpr int VERSION = 1;

  friend struct PreferenceStoreFuzzAccess;  // the fuzz target feeds Parse directly

 private:
  bool Parse(const std::string& text, std::string& problem);
  void MoveAside(const std::string& problem);

  std::string path_;
  std::map<std::string, int32_t> values_;
};

}  // namespace platform
