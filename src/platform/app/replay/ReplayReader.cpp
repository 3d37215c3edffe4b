// The replay file's reader: one JSON object a line, checked field by field.
#include "platform/app/replay/ReplayReader.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/input/Input.h"

namespace platform {

namespace {

using nlohmann::json;

struct Bad {
  std::string message;
};

const json& Need(const json& j, const char* key, bool (json::*is)() const, const char* what) {
  auto it = j.find(key);
  if (it == j.end() || !((*it).*is)()) throw Bad{std::string("\"") + key + "\" must be " + what};
  return *it;
}

float Finite(const json& j, const char* key) {
  double v = Need(j, key, &json::is_number, "a number").get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 1e7) throw Bad{std::string("\"") + key + "\" is out of range"};
  return static_cast<float>(v);
}

int Size(const json& j, const char* key) {
  int64_t v = Need(j, key, &json::is_number_integer, "a whole number").get<int64_t>();
  if (v < 1 || v > 100000) throw Bad{std::string("\"") + key + "\" must be a size from 1 to 100000"};
  return static_cast<int>(v);
}

Key KeyNamed(const json& j, const char* field, bool gamepad) {
  std::string name = Need(j, field, &json::is_string, "a key name").get<std::string>();
  Key k;
  if (!KeyFromName(name, k) || IsGamepadKey(k) != gamepad)
    throw Bad{std::string("unknown ") + (gamepad ? "gamepad button" : "key") + " \"" + name + "\""};
  return k;
}

ReplayHeader ReadHeader(const json& j) {
  auto format = j.find("format");
  if (format == j.end() || *format != REPLAY_FORMAT) throw Bad{"not a replay file (no \"format\": \"strikebar-replay\")"};
  const json& version = Need(j, "version", &json::is_number_integer, "a whole number");
  if (version != REPLAY_VERSION)
    throw Bad{"made by another version of the game (format version " + version.dump() + "; this one reads " +
              std::to_string(REPLAY_VERSION) + ")"};
  ReplayHeader h;
  h.seed = Need(j, "seed", &json::is_number_unsigned, "a whole number from 0").get<uint64_t>();
  h.scene = Need(j, "scene", &json::is_string, "a scene index or name").get<std::string>();
  const json& window = Need(j, "window", &json::is_array, "[width, height]");
  if (window.size() != 2) throw Bad{"\"window\" must be [width, height]"};
  json size = {{"w", window[0]}, {"h", window[1]}};
  h.width = Size(size, "w");
  h.height = Size(size, "h");
  h.clockStart = Need(j, "clock", &json::is_number_integer, "a whole number of seconds").get<int64_t>();
  int64_t offset = Need(j, "utcOffset", &json::is_number_integer, "a whole number of seconds").get<int64_t>();
  if (offset < -86400 || offset > 86400) throw Bad{"\"utcOffset\" must be within a day"};
  h.utcOffset = static_cast<int>(offset);
  h.step = Finite(j, "step");
  if (!(h.step > 0 && h.step <= 1)) throw Bad{"\"step\" must be a real step above 0 s and at most 1 s"};
  h.devKeys = Need(j, "devKeys", &json::is_boolean, "true or false").get<bool>();
  if (j.contains("autoplay")) h.autoplay = Finite(j, "autoplay");
  for (auto& [key, value] : Need(j, "prefs", &json::is_object, "an object of whole numbers").items()) {
    if (!value.is_number_integer() || value < INT32_MIN || value > INT32_MAX)
      throw Bad{"\"prefs\": \"" + key + "\" must be a 32-bit whole number"};
    h.prefs[key] = value.get<int32_t>();
  }
  h.settings = Need(j, "settings", &json::is_object, "an object");
  return h;
}

HttpAnswer ReadHttp(const json& j, int64_t frame) {
  HttpAnswer a;
  a.frame = frame;
  a.url = Need(j, "url", &json::is_string, "a text").get<std::string>();
  a.ok = Need(j, "ok", &json::is_boolean, "true or false").get<bool>();
  int64_t status = Need(j, "status", &json::is_number_integer, "a whole number").get<int64_t>();
  if (status < 0 || status > 999) throw Bad{"\"status\" must be an HTTP status from 0 to 999"};
  a.status = static_cast<long>(status);
  if (!JsonTextToBytes(Need(j, "body", &json::is_string, "a text").get<std::string>(), a.body))
    throw Bad{"\"body\" holds a character above U+00FF (each character is one byte)"};
  return a;
}

// One line after the header, into `out`; `frame` is its frame.
void ReadLine(const json& j, int64_t frame, Replay& out) {
  std::string e = Need(j, "e", &json::is_string, "an event name").get<std::string>();
  ReplayEvent r{frame, {}};
  InputEvent& ev = r.event;
  if (e == "down" || e == "up") {
    ev.kind = e == "down" ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
    ev.at = {Finite(j, "x"), Finite(j, "y")};
    ev.width = Size(j, "w");
    ev.height = Size(j, "h");
  } else if (e == "key" || e == "button") {
    bool down = Need(j, "down", &json::is_boolean, "true or false").get<bool>();
    ev.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    ev.key = e == "key" ? KeyNamed(j, "key", false) : KeyNamed(j, "button", true);
  } else if (e == "focus") {
    ev.kind = InputEvent::Kind::Focus;
    ev.focused = Need(j, "focused", &json::is_boolean, "true or false").get<bool>();
  } else if (e == "close") {
    ev.kind = InputEvent::Kind::Close;
  } else if (e == "resize") {
    ev.kind = InputEvent::Kind::Resize;
    ev.width = Size(j, "w");
    ev.height = Size(j, "h");
  } else if (e == "step") {
    float dt = Finite(j, "dt");
    if (!(dt > 0 && dt <= 1)) throw Bad{"\"dt\" must be a real step above 0 s and at most 1 s"};
    out.steps.push_back({frame, dt});
    return;
  } else if (e == "http") {
    out.http.push_back(ReadHttp(j, frame));
    return;
  } else if (e == "end") {
    out.lastFrame = frame;
    return;
  } else {
    throw Bad{"unknown event \"" + e + "\""};
  }
  out.events.push_back(r);
}

}  // namespace

std::variant<Replay, ReplayError> ParseReplay(std::string_view text) {
  Replay replay;
  bool header = false;
  int64_t lastFrame = 1;
  int lineNo = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    try {
      if (replay.lastFrame) throw Bad{"nothing may follow the end line"};
      json j = json::parse(line, nullptr, false);
      if (j.is_discarded() || !j.is_object()) throw Bad{"not a JSON object"};
      if (!header) {
        replay.header = ReadHeader(j);
        header = true;
        continue;
      }
      int64_t frame = Need(j, "f", &json::is_number_integer, "a frame number").get<int64_t>();
      if (frame < 1) throw Bad{"frame " + std::to_string(frame) + " is before the first frame"};
      if (frame < lastFrame)
        throw Bad{"frame " + std::to_string(frame) + " goes back from frame " + std::to_string(lastFrame)};
      lastFrame = frame;
      ReadLine(j, frame, replay);
    } catch (const Bad& b) {
      return ReplayError{lineNo, b.message};
    } catch (const json::exception& e) {  // a value of the right kind that does not convert
      return ReplayError{lineNo, e.what()};
    }
  }
  if (!header) return ReplayError{0, "empty: no header line"};
  return replay;
}

std::variant<Replay, std::string> LoadReplay(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": cannot be read (no such file, or no permission)";
  std::ostringstream text;
  text << in.rdbuf();
  auto parsed = ParseReplay(text.str());
  if (auto* error = std::get_if<ReplayError>(&parsed)) {
    std::string where = error->line > 0 ? path + ":" + std::to_string(error->line) : path;
    return where + ": " + error->message;
  }
  return std::get<Replay>(std::move(parsed));
}

}  // namespace platform
