// Cutting quoted input for messages.
#include "platform/core/Quote.h"

namespace platform {

std::string Quoted(std::string_view text) {
  size_t cut = 0, chars = 0;
  while (cut < text.size() && chars < MAX_QUOTED_CHARS) {
    // Takes a character's first byte; the loop below adds its continuation bytes (10xxxxxx), so
    // the cut never splits a valid UTF-8 character.
    ++cut;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    ++chars;
  }
  if (cut >= text.size()) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, cut)) + "\xE2\x80\xA6\"";
}

}  // namespace platform
