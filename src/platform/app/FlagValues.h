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
// A build index of the game, or the name of a scene file (no folders) in scenesDir.
bool CheckScene(const std::string& text, int buildScenes, const std::string& scenesDir, std::string& problem);

constexpr int MAX_WINDOW_SIDE = 8192;
constexpr float DEFAULT_HIT_RATE = 0.8f;

}  // namespace platform
