// Lines of a replay file, written as compact JSON objects.
#include "platform/app/replay/ReplayFormat.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace platform {

// Turns a recording's parts into one JSON object each and can move a whole recording to another
// fixed step. RetimedReplay walks the events once with running counters, so they must come in
// frame order, and the new step must be above zero because times are divided by it. The reader
// looks up the same short keys that the writers put down, so renaming one needs a change on both
// sides. HTTP bodies go out through BytesToJsonText and come back through JsonTextToBytes.
Replay RetimedReplay(const Replay& replay, float step) {
  Replay out = replay;
  out.header.step = step;
  out.steps.clear();
  // Real time at the start of each event's frame, walking the recorded steps frame by frame.
  double frameStart = 0;
  int64_t frame = 1;
  float current = replay.header.step;
  size_t nextStep = 0;
  int64_t last = 1;
  for (ReplayEvent& e : out.events) {
    for (; frame < e.frame; ++frame) {
      // A change at frame N already applies to N itself, so it is taken before that frame's length
      // is added. With a header step of 0.5 and a change to 0.25 at frame 2, frame 3 starts at
      // 0.75 s.
      for (; nextStep < replay.steps.size() && replay.steps[nextStep].frame <= frame; ++nextStep)
        current = replay.steps[nextStep].step;
      frameStart += current;
    }
    double at = frameStart + e.event.offset;
    // At a step of 0.25, an event at 0.6 s gives 2.4, cut to 2, so it lands in frame 3, which
    // starts at 0.5 s, with an offset of 0.1.
    auto moved = static_cast<int64_t>(at / step) + 1;
    double offset = at - static_cast<double>(moved - 1) * step;
    // A press less than one step before the run's start is cut toward zero into frame 1, where its
    // negative offset becomes 0.
    if (offset < 0) offset = 0;
    moved = std::max(moved, last);  // keeps the events in their order
    last = moved;
    e.frame = moved;
    e.event.offset = static_cast<float>(offset);
  }
  if (out.lastFrame) {
    for (; frame < *out.lastFrame; ++frame) {
      for (; nextStep < replay.steps.size() && replay.steps[nextStep].frame <= frame; ++nextStep)
        current = replay.steps[nextStep].step;
      frameStart += current;
    }
    // The end may not come before the last moved event, or that event would never be played.
    out.lastFrame = std::max(last, static_cast<int64_t>(frameStart / step) + 1);
  }
  return out;
}

nlohmann::ordered_json HeaderToJson(const ReplayHeader& h) {
  nlohmann::ordered_json j = {{"format", REPLAY_FORMAT},  {"version", REPLAY_VERSION},
                      {"seed", h.seed},           {"scene", h.scene},
                      {"window", {h.width, h.height}}, {"clock", h.clockStart},
                      {"utcOffset", h.utcOffset}, {"step", h.step},
                      {"devKeys", h.devKeys},     {"prefs", h.prefs},
                      {"settings", h.settings}};
  if (h.autoplay) j["autoplay"] = *h.autoplay;
  return j;
}

nlohmann::ordered_json EventToJson(const ReplayEvent& r) {
  const InputEvent& e = r.event;
  nlohmann::ordered_json j = {{"f", r.frame}};
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerUp:
      j["e"] = e.kind == InputEvent::Kind::PointerDown ? "down" : "up";
      j["x"] = e.at.x;
      j["y"] = e.at.y;
      j["w"] = e.width;
      j["h"] = e.height;
      // Left out at zero, which OffsetIn reads back for a missing "t".
      if (e.kind == InputEvent::Kind::PointerDown && e.offset != 0) j["t"] = e.offset;
      break;
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      if (IsGamepadKey(e.key)) {
        j["e"] = "button";
        j["button"] = KeyName(e.key);
      } else {
        j["e"] = "key";
        j["key"] = KeyName(e.key);
      }
      j["down"] = e.kind == InputEvent::Kind::KeyDown;
      if (e.kind == InputEvent::Kind::KeyDown && e.offset != 0) j["t"] = e.offset;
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

nlohmann::ordered_json StepToJson(const StepChange& s) { return {{"f", s.frame}, {"e", "step"}, {"dt", s.step}}; }

nlohmann::ordered_json HttpToJson(const HttpAnswer& a) {
  return {{"f", a.frame},       {"e", "http"},          {"url", a.url},
          {"ok", a.ok},         {"status", a.status},   {"body", BytesToJsonText(a.body)}};
}

std::string BytesToJsonText(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      text += c;
    } else {
      // Two-byte UTF-8: byte E9 becomes C3 (C0 with the top two bits, 3) and A9 (80 with the low
      // six bits, 29).
      text += static_cast<char>(0xC0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

bool JsonTextToBytes(const std::string& text, std::string& bytes) {
  bytes.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      bytes += text[i];
      continue;
    }
    // The parser has checked the UTF-8; only U+0080..U+00FF (lead byte C2 or C3) are bytes.
    if ((b != 0xC2 && b != 0xC3) || i + 1 >= text.size()) return false;
    auto next = static_cast<unsigned char>(text[++i]);
    bytes += static_cast<char>(((b & 0x03) << 6) | (next & 0x3F));
  }
  return true;
}

nlohmann::ordered_json EndToJson(int64_t lastFrame) { return {{"f", lastFrame}, {"e", "end"}}; }

}  // namespace platform
