// Finding the game's font file through fontconfig, wherever the system keeps its fonts.
#pragma once

#include <string>

namespace platform {

// The file fontconfig matches best for the pattern (for example "DejaVu Sans:bold"), or
// `fallback` when fontconfig cannot answer. The answer for the default pattern is kept.
std::string FindFontFile(const std::string& pattern, const std::string& fallback);
// DejaVu Sans Bold, the face every word picture and label is drawn in.
const std::string& GameFontFile();

}  // namespace platform
