// Font lookup through libfontconfig.
#include "platform/render/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"

namespace platform {

// Asks fontconfig for the closest font to a pattern and returns its path, starting from the
// fallback so that a failed step leaves that in place. GameFontFile() does this once and keeps the
// answer.
std::string FindFontFile(const std::string& pattern, const std::string& fallback) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return fallback;
  std::string found = fallback;
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (want) {
    // Both substitutions have to come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, want, &result);
    FcChar8* file = nullptr;
    // The string belongs to match, so it is copied before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      found = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(want);
  }
  FcConfigDestroy(config);
  return found;
}

const std::string& GameFontFile() {
  static const std::string file = [] {
    std::string f = FindFontFile("DejaVu Sans:bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (f.find("DejaVuSans-Bold") == std::string::npos)
      Log::Info("DejaVu Sans Bold is not installed (Debian package fonts-dejavu-core); drawing text with " + f);
    return f;
  }();
  return file;
}

}  // namespace platform
