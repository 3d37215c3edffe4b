// Fuzz target: the replay file's reader, on any bytes, gives a replay or one error, never a crash.
#include <cstdint>
#include <string_view>

#include "platform/app/replay/ReplayReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto result = platform::ParseReplay(std::string_view(reinterpret_cast<const char*>(data), size));
  if (auto* error = std::get_if<platform::ReplayError>(&result)) {
    // An error always says what is wrong.
    if (error->message.empty()) __builtin_trap();
  }
  return 0;
}
