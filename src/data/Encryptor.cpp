// Base64 coding with strict checking of length, alphabet and padding.
#include "data/Encryptor.h"

#include <cstdint>

#include "platform/core/Log.h"

namespace game {
namespace {

// Encodes three bytes at a time into four characters through this table, and decodes by the
// reverse mapping in SextetOf. Decoding checks as it goes, and each failure leaves through
// Invalid, which drops whatever was decoded so far. Both directions are stateless.
const char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The result is the character's index in ALPHABET, so the two must agree. "=" also gives -1.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The log gets the length and the reason but not the text. The result equals that of valid empty
// input.
std::string Invalid(const std::string& text, const std::string& why) {
  platform::Log::Warning("Encryptor: invalid Base64 text of " + std::to_string(text.size()) +
                         " characters: " + why + "; decoded as empty text");
  return {};
}

// Stops at two, so a third "=" reaches the decoding loop: "A===" is refused for misplaced padding
// at position 1.
size_t PaddingOf(const std::string& text) {
  size_t n = 0;
  while (n < 2 && n < text.size() && text[text.size() - 1 - n] == '=') ++n;
  return n;
}

}  // namespace

std::string Encryptor::ConvertToBase64(const std::string& id) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((id.size() + 2) / 3 * 4);
  for (size_t i = 0; i < id.size(); i += 3) {
    size_t n = id.size() - i < 3 ? id.size() - i : 3;
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      // Without the unsigned cast, a byte above 127 could sign-extend and overwrite the bytes
      // already in the group.
      group = (group << 8) | (k < n ? static_cast<unsigned char>(id[i + k]) : 0u);
    }
    // n bytes fill n + 1 characters. "Ma" makes 0x4D6100, whose first three sextets 19, 22 and 4
    // give "TWE", then one "=".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? ALPHABET[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::string Encryptor::DecodeFromBase64(const std::string& base64String) {
  const std::string& text = base64String;
  if (text.size() % 4 != 0) return Invalid(text, "the length is not a multiple of 4");
  size_t padding = PaddingOf(text);
  std::string out;
  out.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  for (size_t i = 0; i < text.size() - padding; ++i) {
    int sextet = SextetOf(text[i]);
    if (sextet < 0) {
      std::string what = text[i] == '=' ? "misplaced padding" : "a character outside the alphabet";
      return Invalid(text, what + " at position " + std::to_string(i));
    }
    bits = (bits << 6) | static_cast<uint32_t>(sextet);
    if (i % 4 == 3) {
      for (int shift = 16; shift >= 0; shift -= 8) out += static_cast<char>((bits >> shift) & 0xff);
      bits = 0;
    }
  }
  if (padding == 0) return out;
  // The last group's bits beyond its whole bytes must be zero, or two texts would decode alike.
  uint32_t spareBits = padding == 1 ? 2 : 4;
  // "TQ==" ends in sextet 16, whose low four bits are zero; "TR==" ends in 17 and is refused.
  if ((bits & ((1u << spareBits) - 1)) != 0) {
    return Invalid(text, "non-zero bits before the padding");
  }
  // For "TWE=" the 18 bits lose 2 and leave 0x4D61, written as "M" and "a"; two padding signs
  // leave one byte.
  bits >>= spareBits;
  for (int k = 2 - static_cast<int>(padding); k >= 0; --k) {
    out += static_cast<char>((bits >> (8 * k)) & 0xff);
  }
  return out;
}

}  // namespace game
