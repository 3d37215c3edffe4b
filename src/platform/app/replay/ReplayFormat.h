// A run's recording: the header that fixes how the run starts, and the input events, real frame
// steps and HTTP answers that follow, by frame. Written by InputRecorder, read by ParseReplay; the README
// describes the file.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

constexpr const char* REPLAY_FORMAT = "strikebar-replay";
// 2: presses and key downs may carry "t", their time after the start of their frame. 3: "t" may
// be negative, a press that happened before its frame's start (within the frame before). Older
// files are still read; a version 1 file's events all at their frame's start.
constexpr int REPLAY_VERSION = 3;
constexpr int OLDEST_REPLAY_VERSION = 1;

struct ReplayHeader {
  uint64_t seed = 0;
  std::string scene = "0";
  int width = 1280, height = 720;  // the screen size at start
  int64_t clockStart = 0;          // the calendar clock's first second (Unix time)
  int utcOffset = 0;               // the local time zone's offset, in seconds
  float step = 1.0f / 60.0f;       // the real step of frame 1 (and of every frame without a change)
  bool devKeys = false;
  std::optional<float> autoplay;   // the built-in player's hit rate, when it played
  std::map<std::string, int32_t> prefs;                  // the progress store at start
  nlohmann::json settings = nlohmann::json::object();    // the settings in effect
};

// An event arrives before frame `frame` runs and is latched by it.
struct ReplayEvent {
  int64_t frame = 1;
  InputEvent event;
};

// From frame `frame` on, frames run at this real step (until the next change).
struct StepChange {
  int64_t frame = 1;
  float step = 0;
};

// An answer the network gave during frame `frame`, as the caller read it.
struct HttpAnswer {
  int64_t frame = 1;
  std::string url;
  bool ok = false;
  long status = 0;
  std::string body;  // any bytes
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayEvent> events;
  std::vector<StepChange> steps;
  std::vector<HttpAnswer> http;  // in the order they were asked for
  std::optional<int64_t> lastFrame;  // from the end line; absent when the run never ended cleanly
};

// The same run's input at another real step: each event keeps its real time (its frame's start
// plus its offset) and lands in the frame of `step` that holds that time. The recorded step
// changes are dropped, every frame then runs at `step`. The HTTP answers keep their frames.
Replay RetimedReplay(const Replay& replay, float step);

nlohmann::ordered_json HeaderToJson(const ReplayHeader& h);
nlohmann::ordered_json EventToJson(const ReplayEvent& e);
nlohmann::ordered_json StepToJson(const StepChange& s);
nlohmann::ordered_json HttpToJson(const HttpAnswer& a);
nlohmann::ordered_json EndToJson(int64_t lastFrame);

// A body holds any bytes, and a JSON string only text: each byte is written as the character
// with its code (U+0000 to U+00FF), so text in ASCII reads as itself. Decoding fails (false) on
// a character above U+00FF.
std::string BytesToJsonText(const std::string& bytes);
bool JsonTextToBytes(const std::string& text, std::string& bytes);

}  // namespace platform
