// Flag values read whole: no trailing text, no silent clamping, no NaN.
#include "platform/app/FlagValues.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/core/Quote.h"

namespace platform {

// Empty text stands for the flag given without a value, not for an error.
std::optional<float> ParseHitRate(const std::string& text, std::string& problem) {
  if (text.empty()) return DEFAULT_HIT_RATE;
  char* end = nullptr;
  double rate = std::strtod(text.c_str(), &end);
  // The range test is written as a negation so that NaN, for which both comparisons are false, is
  // refused. For "0.8x" strtod stops at the "x", so `end` is not at the terminator.
  if (end == text.c_str() || *end != '\0' || !(rate >= 0 && rate <= 1)) {
    problem = "--autoplay: expected a hit rate from 0 to 1, got " + Quoted(text);
    return std::nullopt;
  }
  return static_cast<float>(rate);
}

std::optional<uint64_t> ParseSeed(const std::string& text, std::string& problem) {
  uint64_t seed = 0;
  // from_chars skips no spaces and takes no plus sign, and for an unsigned type no minus either.
  // 2^64 comes back as an out-of-range error instead of wrapping, and "12a" leaves `end` short of
  // the text's end.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    problem = "--seed: expected a whole number from 0 to 2^64 - 1 (at most 20 digits), got " + Quoted(text);
    return std::nullopt;
  }
  return seed;
}

std::optional<std::pair<int, int>> ParseWindow(const std::string& text, std::string& problem) {
  std::smatch m;
  // Set ahead for both refusals below and cleared once the size is accepted.
  problem = "--window: expected WxH with each side from 1 to " + std::to_string(MAX_WINDOW_SIDE) +
            " pixels, for example 1280x720; got " + Quoted(text);
  // At most five digits a side keeps std::stoi in range. "99999x1" matches here and is then
  // refused by the limit on the side.
  if (!std::regex_match(text, m, std::regex(R"((\d{1,5})x(\d{1,5}))"))) return std::nullopt;
  int w = std::stoi(m[1]), h = std::stoi(m[2]);
  if (w < 1 || h < 1 || w > MAX_WINDOW_SIDE || h > MAX_WINDOW_SIDE) return std::nullopt;
  problem.clear();
  return std::pair{w, h};
}

bool CheckScene(const std::string& text, int buildScenes, const std::string& scenesDir, std::string& problem,
                const std::string& flag) {
  // Text of digits alone is taken as an index and never falls through to the file lookup.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
    // The length test comes first so that std::stoi can't overflow: "007" means index 7, but
    // "0007" is refused.
    if (text.size() < 4 && std::stoi(text) < buildScenes) return true;
    problem = flag + ": no scene with build index " + Quoted(text) + " (0 menu, 1 match, 2 tutorial)";
    return false;
  }
  // A name, never a path: scenes are only read from the game's own folder.
  std::error_code ec;
  // The pattern admits no dot or slash, so a name like "../x" can't leave the folder. With `ec`, a
  // file system error counts as "no such scene" instead of throwing.
  if (text.size() <= 255 && std::regex_match(text, std::regex(R"([A-Za-z0-9_-]+)")) &&
      std::filesystem::is_regular_file(scenesDir + "/" + text + ".json", ec))
    return true;
  problem = flag + ": expected a build index or the name of a scene in " + scenesDir + ", got " + Quoted(text);
  return false;
}

std::optional<int64_t> ParseFrames(const std::string& text, const std::string& flag, std::string& problem) {
  int64_t frames = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
  // A signed read accepts a minus sign, so "-1" gets this far and is refused here; running without
  // a limit is asked for by leaving the flag out.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || frames < 0 ||
      frames > MAX_FRAMES) {
    problem = flag + ": expected a whole number of frames from 0 to " + MAX_FRAMES_IN_WORDS + " (digits only), got " +
              Quoted(text);
    return std::nullopt;
  }
  return frames;
}

}  // namespace platform
