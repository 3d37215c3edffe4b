// Converts text to and from standard padded Base64, for identifiers kept in encoded form.
#pragma once

#include <string>

namespace game {

class Encryptor {
 public:
  // The Base64 text (RFC 4648 alphabet, "=" padding) of id's bytes.
  static std::string ConvertToBase64(const std::string& id);
  // The text whose bytes base64String encodes; invalid input gives "" and one log line.
  static std::string DecodeFromBase64(const std::string& base64String);
};

}  // namespace game
