// The replay file's reader: one JSON object a line, checked field by field.
#include "platform/app/replay/ReplayReader.h"

#include <cmath>

#include "platform/app/FlagValues.h"
#include "platform/core/Quote.h"
#include "platform/input/Input.h"
#include "platform/services/RegularFile.h"

namespace platform {

namespace {

using nlohmann::json;

// Reads a replay text line by line into a Replay, or into an error that names the line. Small
// helpers check one field each and throw Bad, which carries only a message; ParseReplay catches it
// and adds the line number, so Bad does not leave this code. The first line that is not blank must
// be the header, and the lines after it go through FrameOf and ReadLine. CheckReplay adds the
// scene check to the parsed result, and LoadReplay adds the file reading and turns errors into
// text with the path.
struct Bad {
  std::string message;
};

// Takes the type test as a member pointer, so one helper covers every kind of field. The reference
// it returns points into `j` and is valid only as long as `j` is.
const json& Need(const json& j, const char* key, bool (json::*is)() const, const char* what) {
  auto it = j.find(key);
  if (it == j.end() || !((*it).*is)()) throw Bad{std::string("\"") + key + "\" must be " + what};
  return *it;
}

float Finite(const json& j, const char* key) {
  double v = Need(j, key, &json::is_number, "a number").get<double>();
  // The limit is tested on the double, before the value is narrowed to float.
  if (!std::isfinite(v) || std::fabs(v) > 1e7) throw Bad{std::string("\"") + key + "\" is out of range"};
  return static_cast<float>(v);
}

int Size(const json& j, const char* key) {
  // A whole number too big for int64_t turns negative here and is then refused as below 1.
  int64_t v = Need(j, key, &json::is_number_integer, "a whole number").get<int64_t>();
  if (v < 1 || v > 100000) throw Bad{std::string("\"") + key + "\" must be a size from 1 to 100000"};
  return static_cast<int>(v);
}

Key KeyNamed(const json& j, const char* field, bool gamepad) {
  std::string name = Need(j, field, &json::is_string, "a key name").get<std::string>();
  Key k;
  // The name must also be of the asked kind: a gamepad button under "key" is refused, as is a
  // keyboard key under "button".
  if (!KeyFromName(name, k) || IsGamepadKey(k) != gamepad)
    throw Bad{std::string("unknown ") + (gamepad ? "gamepad button " : "key ") + Quoted(name)};
  return k;
}

ReplayHeader ReadHeader(const json& j) {
  auto format = j.find("format");
  if (format == j.end() || *format != REPLAY_FORMAT) throw Bad{"not a replay file (no \"format\": \"strikebar-replay\")"};
  // Checked before the other fields, so a file of a newer format is reported as such and not as
  // one with a missing or wrong field.
  const json& version = Need(j, "version", &json::is_number_integer, "a whole number");
  if (version < OLDEST_REPLAY_VERSION || version > REPLAY_VERSION)
    throw Bad{"made by another version of the game (format version " + version.dump() + "; this one reads " +
              std::to_string(OLDEST_REPLAY_VERSION) + " to " + std::to_string(REPLAY_VERSION) + ")"};
  ReplayHeader h;
  h.seed = Need(j, "seed", &json::is_number_unsigned, "a whole number from 0").get<uint64_t>();
  h.scene = Need(j, "scene", &json::is_string, "a scene index or name").get<std::string>();
  // The header's values obey the rules of the flags they stand for (--window, --clock).
  const std::string windowRule = "\"window\" must be [width, height], each side from 1 to " +
                                 std::to_string(MAX_WINDOW_SIDE) + " pixels, as --window accepts";
  const json& window = Need(j, "window", &json::is_array, "[width, height]");
  if (window.size() != 2) throw Bad{windowRule};
  // Both sides are checked before either is converted to int below.
  for (const json& side : window)
    if (!side.is_number_integer() || side < 1 || side > MAX_WINDOW_SIDE) throw Bad{windowRule};
  h.width = window[0].get<int>();
  h.height = window[1].get<int>();
  const json& clock = Need(j, "clock", &json::is_number_integer, "a whole number of seconds");
  if (clock < 0 || clock > LATEST_CLOCK_SECONDS)
    throw Bad{"\"clock\" must be seconds from 0 (1970-01-01) to " + std::to_string(LATEST_CLOCK_SECONDS) +
              " (9999-12-31T23:59:59), the dates --clock accepts"};
  h.clockStart = clock.get<int64_t>();
  int64_t offset = Need(j, "utcOffset", &json::is_number_integer, "a whole number of seconds").get<int64_t>();
  if (offset < -86400 || offset > 86400) throw Bad{"\"utcOffset\" must be within a day"};
  h.utcOffset = static_cast<int>(offset);
  h.step = Finite(j, "step");
  // Tested after the narrowing to float, so a tiny number that becomes 0 as a float is refused
  // too.
  if (!(h.step > 0 && h.step <= 1)) throw Bad{"\"step\" must be a real step above 0 s and at most 1 s"};
  h.devKeys = Need(j, "devKeys", &json::is_boolean, "true or false").get<bool>();
  // Optional, because HeaderToJson writes it only when the built-in player played.
  if (j.contains("autoplay")) h.autoplay = Finite(j, "autoplay");
  for (auto& [key, value] : Need(j, "prefs", &json::is_object, "an object of whole numbers").items()) {
    // The range is tested on the JSON value, since converting first could wrap: 2147483648 is
    // refused, 2147483647 is kept.
    if (!value.is_number_integer() || value < INT32_MIN || value > INT32_MAX)
      throw Bad{"\"prefs\": " + Quoted(key) + " must be a 32-bit whole number"};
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
  // The text is decoded back to raw bytes here, so the body in the Replay is what the caller got
  // when recording.
  if (!JsonTextToBytes(Need(j, "body", &json::is_string, "a text").get<std::string>(), a.body))
    throw Bad{"\"body\" holds a character above U+00FF (each character is one byte)"};
  return a;
}

// When a press happened against its frame's start: seconds from -1 to 1 (no frame is longer;
// a negative time lies in the frame before).
float OffsetIn(const json& j) {
  // The writer leaves "t" out for a press exactly at its frame's start, so a missing one means 0
  // and is no error.
  if (!j.contains("t")) return 0;
  float t = Finite(j, "t");
  if (!(t >= -1 && t <= 1)) throw Bad{"\"t\" must be seconds from its frame's start, from -1 to 1"};
  return t;
}

// One line after the header, into `out`; `frame` is its frame.
void ReadLine(const json& j, int64_t frame, Replay& out) {
  // The name in "e" decides which other fields are required; fields that the kind does not use are
  // ignored.
  std::string e = Need(j, "e", &json::is_string, "an event name").get<std::string>();
  ReplayEvent r{frame, {}};
  InputEvent& ev = r.event;
  if (e == "down" || e == "up") {
    ev.kind = e == "down" ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
    ev.at = {Finite(j, "x"), Finite(j, "y")};
    ev.width = Size(j, "w");
    ev.height = Size(j, "h");
    // Only presses have an offset; a "t" on a release is not read.
    if (ev.kind == InputEvent::Kind::PointerDown) ev.offset = OffsetIn(j);
  } else if (e == "key" || e == "button") {
    bool down = Need(j, "down", &json::is_boolean, "true or false").get<bool>();
    ev.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    ev.key = e == "key" ? KeyNamed(j, "key", false) : KeyNamed(j, "button", true);
    if (down) ev.offset = OffsetIn(j);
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
    // Steps, answers and the end are not input events, so these branches return before the push at
    // the bottom.
    out.steps.push_back({frame, dt});
    return;
  } else if (e == "http") {
    out.http.push_back(ReadHttp(j, frame));
    return;
  } else if (e == "end") {
    // Once this is set, ParseReplay refuses every further line that is not blank.
    out.lastFrame = frame;
    return;
  } else {
    throw Bad{"unknown event " + Quoted(e)};
  }
  out.events.push_back(r);
}

// The first line that is not blank.
int HeaderLine(std::string_view text) {
  int line = 1;
  // The break skips the ++line, so the count stays on the line found: two blank lines before the
  // header give 3.
  for (size_t pos = 0; pos < text.size(); ++line) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    if (text.substr(pos, end - pos).find_first_not_of(" \t\r") != std::string_view::npos) break;
    pos = end + 1;
  }
  return line;
}

// A frame from 1 to MAX_FRAMES, the most --frames runs: an event past it would never come.
int64_t FrameOf(const json& j) {
  const json& f = Need(j, "f", &json::is_number_integer, "a frame number");
  const std::string range = "frame numbers run from 1 to " + std::to_string(MAX_FRAMES) + ", the most --frames accepts";
  // Compared as unsigned, so a number above the int64_t range is reported as too late instead of
  // wrapping to a negative one.
  if (f.is_number_unsigned() && f.get<uint64_t>() > static_cast<uint64_t>(MAX_FRAMES))
    throw Bad{"frame " + f.dump() + " is past the last frame a run may have: " + range};
  // The parser stores negative whole numbers as signed, so a number that is not unsigned lies
  // below 1.
  if (!f.is_number_unsigned() || f.get<uint64_t>() < 1)
    throw Bad{"frame " + f.dump() + " is before the first frame: " + range};
  return f.get<int64_t>();
}

}  // namespace

// Splits the text by hand to keep a line count for errors, and stops at the first bad line, so a
// caller gets either a whole Replay or one error.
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
    // For a last line without a newline this passes the end of the text, which ends the loop.
    pos = end + 1;
    ++lineNo;
    // Tested before parsing, so the JSON parser never gets a line over the limit.
    if (line.size() > MAX_REPLAY_LINE_BYTES)
      return ReplayError{lineNo, "the line is " + std::to_string(line.size()) + " bytes, longer than the limit of " +
                                     std::to_string(MAX_REPLAY_LINE_BYTES)};
    // Blank lines are skipped but counted, so error numbers match the file. They are also allowed
    // after the end line, as this comes before that check.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    try {
      if (replay.lastFrame) throw Bad{"nothing may follow the end line"};
      // With exceptions turned off, broken JSON comes back as a discarded value, which the next
      // line reports.
      json j = json::parse(line, nullptr, false);
      if (j.is_discarded() || !j.is_object()) throw Bad{"not a JSON object"};
      if (!header) {
        replay.header = ReadHeader(j);
        header = true;
        continue;
      }
      int64_t frame = FrameOf(j);
      // Equal frames are fine, so 5, 5, 7 passes and 5, 4 fails. ReplayPlayer relies on this
      // order: its cursors stop at the first entry past the current frame.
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

// The scene check needs the build's scene count and folder, so it is kept apart from ParseReplay,
// which needs only the text.
std::variant<Replay, ReplayError> CheckReplay(std::string_view text, int buildScenes, const std::string& scenesDir) {
  auto parsed = ParseReplay(text);
  if (auto* replay = std::get_if<Replay>(&parsed)) {
    // The scene is resolved as --scene resolves it: a build index or a name in the game's own
    // folder, never a path that reaches elsewhere.
    std::string problem;
    if (!CheckScene(replay->header.scene, buildScenes, scenesDir, problem, "\"scene\""))
      return ReplayError{HeaderLine(text), problem};
  }
  return parsed;
}

std::variant<Replay, std::string> LoadReplay(const std::string& path, int buildScenes, const std::string& scenesDir) {
  // The size limit goes into the read itself, and the text is parsed only when the status is Ok.
  RegularFileRead read = ReadRegularFile(path, MAX_REPLAY_BYTES);
  if (read.status == RegularFileRead::Status::Missing) return path + ": cannot be read: there is no such file";
  if (read.status != RegularFileRead::Status::Ok) return path + ": cannot be used: " + read.problem;
  auto checked = CheckReplay(read.text, buildScenes, scenesDir);
  if (auto* error = std::get_if<ReplayError>(&checked)) {
    std::string where = error->line > 0 ? path + ":" + std::to_string(error->line) : path;
    return where + ": " + error->message;
  }
  // The error case has returned above, so the variant holds a Replay, which is moved out instead
  // of copied.
  return std::get<Replay>(std::move(checked));
}

}  // namespace platform
