// Strict readers for the values of command-line flags: each says in one line what is wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Each returns the value, or nothing with `problem` set to a line that names the flag.
std::optional<float> ParseHitRate(const std::string& text, std::string& problem);   // "" is 0.8
std::optional<uint64_t> ParseSeed(const std::string& text, std::string& problem);   // 0 .. 2^64-1
// "WxH", each side from 1 to MAX_WINDOW_SIDE pixels.
std::optional<std::pair<int, int>> ParseWindow(const std::string& text, std::string& problem);
// A build index of the game, or the name of a scene file (no folders) in scenesDir; `flag`
// names where the value came from in the problem line.
bool CheckScene(const std::string& text, int buildScenes, const std::string& scenesDir, std::string& problem,
                const std::string& flag = "--scene");
// A whole number of frames from 0 to MAX_FRAMES (--frames, --at-frame).
std::optional<int64_t> ParseFrames(const std::string& text, const std::string& flag, std::string& problem);

constexpr int MAX_WINDOW_SIDE = 8192;
// About 190 days at 60 frames a second: more than any run, and far from any overflow.
constexpr int64_t MAX_FRAMES = 1'000'000'000;
constexpr const char* MAX_FRAMES_IN_WORDS = "one billion";  // what a refusal says
// The calendar clock --clock can set: from 1970-01-01T00:00:00 to 9999-12-31T23:59:59.
constexpr int64_t LATEST_CLOCK_SECONDS = 253402300799;
constexpr float DEFAULT_HIT_RATE = 0.8f;

}  // namespace platform
