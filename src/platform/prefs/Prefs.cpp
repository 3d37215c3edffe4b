// The current store behind the static preference calls.
#include "platform/prefs/Prefs.h"

namespace platform {
namespace {
PreferenceStore& MemoryStore() {
  static PreferenceStore store;
  return store;
}
PreferenceStore*& CurrentStore() {
  static PreferenceStore* store = nullptr;
  return store;
}
}  // namespace

void Prefs::Use(PreferenceStore* store) { CurrentStore() = store; }

PreferenceStore& Prefs::Current() { return CurrentStore() ? *CurrentStore() : MemoryStore(); }

}  // namespace platform
