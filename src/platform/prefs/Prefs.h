// Static access to the current preference store, for scripts that have no store at hand.
#pragma once

#include <cstdint>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace platform {

class Prefs {
 public:
  // The store stays owned by the caller and must outlive its use; nullptr returns to the
  // built-in memory-only store.
  static void Use(PreferenceStore* store);
  static PreferenceStore& Current();

  static bool HasKey(const std::string& key) { return Current().HasKey(key); }
  static int32_t GetInt(const std::string& key) { return Current().GetInt(key); }
  static void SetInt(const std::string& key, int32_t value) { Current().SetInt(key, value); }
  static void DeleteKey(const std::string& key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  static bool Save() { return Current().Save(); }
};

// Holds the current store's saves back until the end of the enclosing block: one game operation,
// one save.
class PrefsScope {
 public:
  PrefsScope() : scope_(Prefs::Current()) {}

 private:
  PreferenceStore::SaveScope scope_;
};

}  // namespace platform
