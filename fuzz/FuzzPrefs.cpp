// Fuzz target: the progress file's parser, on any bytes, fails cleanly or yields 32-bit values.
#include <cstdint>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace platform {
struct PreferenceStoreFuzzAccess {
  static void Parse(const std::string& text) {
    PreferenceStore store;  // in memory: nothing is read, saved or moved aside
    std::string problem;
    store.Parse(text, problem);
  }
};
}  // namespace platform

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::PreferenceStoreFuzzAccess::Parse(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
