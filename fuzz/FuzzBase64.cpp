// Fuzz target: the Base64 decoder takes any text, and every text survives a round trip.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/Encryptor.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  platform::Log::Clear();
  game::Encryptor::DecodeFromBase64(text);
  if (game::Encryptor::DecodeFromBase64(game::Encryptor::ConvertToBase64(text)) != text) std::abort();
  return 0;
}
