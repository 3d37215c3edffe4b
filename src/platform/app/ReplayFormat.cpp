// Lines of a replay file, written as compact JSON objects.
#include "platform/app/ReplayFormat.h"

#include "platform/input/Input.h"

namespace platform {

// The ordered type keeps the keys as inserted, so format and version come first in the line.
nlohmann::ordered_json HeaderToJson(const ReplayHeader& h) {
  // nlohmann::json makes an object of a list of pairs that each start with a string. The window's
  // pair starts with a number, so it becomes an array such as [1280,720].
  nlohmann::ordered_json j = {{"format", REPLAY_FORMAT},  {"version", REPLAY_VERSION},
                      {"seed", h.seed},           {"scene", h.scene},
                      {"window", {h.width, h.height}}, {"clock", h.clockStart},
                      {"utcOffset", h.utcOffset}, {"step", h.step},
                      {"devKeys", h.devKeys},     {"prefs", h.prefs},
                      {"settings", h.settings}};
  // The key is left out when no autoplay rate is set, which keeps that apart from a rate of 0.
  if (h.autoplay) j["autoplay"] = *h.autoplay;
  return j;
}

nlohmann::ordered_json EventToJson(const ReplayEvent& r) {
  const InputEvent& e = r.event;
  nlohmann::ordered_json j = {{"f", r.frame}};
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
    // Each press carries the width and height held in its event beside the position.
    case InputEvent::Kind::PointerUp:
      j["e"] = e.kind == InputEvent::Kind::PointerDown ? "down" : "up";
      j["x"] = e.at.x;
      j["y"] = e.at.y;
      j["w"] = e.width;
      j["h"] = e.height;
      break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      // Gamepad and keyboard keys share the event kinds and differ in the file by "button" or
      // "key"; both get "down" below.
      if (IsGamepadKey(e.key)) {
        j["e"] = "button";
        j["button"] = KeyName(e.key);
      } else {
        j["e"] = "key";
        j["key"] = KeyName(e.key);
      }
      j["down"] = e.kind == InputEvent::Kind::KeyDown;
      break;
    case InputEvent::Kind::Focus:
      j["e"] = "focus";
      j["focused"] = e.focused;
      break;
    case InputEvent::Kind::Close:
      j["e"] = "close";
      break;
    case InputEvent::Kind::Resize:
      j["e"] = "resize";
      j["w"] = e.width;
      j["h"] = e.height;
      break;
  }
  return j;
}

// A changed step is a line of its own, told from input by "e" being "step".
nlohmann::ordered_json StepToJson(const StepChange& s) { return {{"f", s.frame}, {"e", "step"}, {"dt", s.step}}; }

nlohmann::ordered_json EndToJson(int64_t lastFrame) { return {{"f", lastFrame}, {"e", "end"}}; }

}  // namespace platform
