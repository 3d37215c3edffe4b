// Clip files: every key, value and time is checked before a player may use the clip.
#include "platform/anim/ClipReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/ContentError.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/NumberText.h"

namespace platform {

namespace {


// Turns a clip's JSON document into an AnimationClip, or throws a ContentError at the first value
// it refuses, so no half-read clip is returned. Read goes down through states, tracks, keys and
// events, and each level checks the shape of its JSON before it looks inside. The levels share
// path_, which the ScopedPath objects keep at the element being read; Fail takes the error's
// location from it. Order matters: a state's length is read before the times it bounds, a track's
// property before its keys, and links between states are checked once all states are in.
struct PropertyName {
  const char* name;
  TrackProperty property;
};
// ReadTrackHeader looks names up here, but its error message lists them by hand, so a new property
// needs an entry in both, and a case in ReadKeyValue.
constexpr PropertyName PROPERTIES[] = {
    {"position", TrackProperty::Position}, {"rotation", TrackProperty::Rotation},
    {"scale", TrackProperty::Scale},       {"color", TrackProperty::Color},
    {"alpha", TrackProperty::Alpha},       {"sprite", TrackProperty::Sprite},
    {"active", TrackProperty::Active}};

}  // namespace

// Joins the open path segments, giving for instance /states/Idle/length, and throws. It does not
// return, so callers use the value they have just checked without an else branch.
void ClipReader::Fail(const std::string& expected) {
  std::string p;
  for (auto& s : path_) p += "/" + s;
  throw ContentError(file_, p, "expected " + expected);
}

// Refuses a misspelt key instead of ignoring it: "lenght" in a state fails at that key with the
// list of allowed ones. A "comment" key passes in every object checked here. Callers make sure
// first that j is an object, because it.key() throws on other JSON types.
void ClipReader::CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = it.key() == "comment";
    for (const char* a : allowed) known = known || it.key() == a;
    if (known) continue;
    std::string list;
    for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
    // Has to be open when Fail runs, so that the error points at the unknown key and not at its
    // owner.
    ScopedPath p(*this, it.key());
    Fail("one of " + list);
  }
}

// The presence test comes first because operator[] on a const json is undefined for a missing key.
// A key present with null passes, so callers still check the type. The result refers into owner
// and is valid only as long as owner is.
const nlohmann::json& ClipReader::Require(const nlohmann::json& owner, const char* key, const char* expected) {
  if (!owner.contains(key)) {
    ScopedPath p(*this, key);
    Fail(expected);
  }
  return owner[key];
}

std::shared_ptr<const AnimationClip> ClipReader::Read(const std::string& name, const nlohmann::json& doc) {
  if (!doc.is_object()) Fail("a clip: {\"states\": {...}, \"default\": \"StateName\"}");
  CheckKeys(doc, {"states", "default"});
  const auto& states = Require(doc, "states", "an object of named states");
  auto clip = std::make_shared<AnimationClip>(name, file_);
  {
    ScopedPath p(*this, "states");
    if (!states.is_object() || states.empty()) Fail("an object of named states with at least one state");
    for (auto it = states.begin(); it != states.end(); ++it) {
      ScopedPath q(*this, it.key());
      if (it.key().empty()) Fail("a state name that is not empty");
      clip->AddState(ReadState(it.key(), it.value()));
    }
  }
  {
    const auto& def = Require(doc, "default", "the name of the state that plays first (a string)");
    ScopedPath p(*this, "default");
    if (!def.is_string()) Fail("the name of the state that plays first (a string)");
    if (!clip->Find(def.get<std::string>()))
      Fail("the name of a state of this clip; \"" + def.get<std::string>() + "\" is none");
    clip->SetDefaultState(def.get<std::string>());
  }
  // Has to wait until every state is added, since a state may name one that is read after it.
  CheckNextStates(*clip);
  return clip;
}

void ClipReader::CheckNextStates(const AnimationClip& clip) {
  for (auto& [name, state] : clip.States()) {
    if (state.next.empty() || clip.Find(state.next)) continue;
    // Declared in path order, which gives /states/Attack/next for a bad link in Attack.
    ScopedPath a(*this, "states"), b(*this, name), c(*this, "next");
    Fail("the name of a state of this clip or null; \"" + state.next + "\" is none");
  }
}

AnimationState ClipReader::ReadState(const std::string& name, const nlohmann::json& j) {
  if (!j.is_object()) Fail("a state: {\"length\": seconds, \"loop\": bool, \"tracks\": [...], \"events\": [...]}");
  CheckKeys(j, {"length", "loop", "next", "tracks", "events"});
  AnimationState s;
  s.name = name;
  {
    const auto& length = Require(j, "length", "a length in seconds above 0");
    ScopedPath p(*this, "length");
    // Written as a negated comparison so that NaN would be refused along with 0 and negative
    // lengths.
    if (!length.is_number() || !(ReadFloat(length, *this) > 0)) Fail("a length in seconds above 0");
    s.length = ReadFloat(length, *this);
  }
  if (j.contains("loop")) {
    ScopedPath p(*this, "loop");
    FieldTraits<bool>::Read(s.loop, j["loop"], *this);
  }
  // Comes after "loop" is read, because a next state is accepted or refused depending on
  // state.loop.
  ReadStateNext(s, j);
  if (j.contains("tracks")) {
    ScopedPath p(*this, "tracks");
    if (!j["tracks"].is_array()) Fail("a list of tracks");
    for (size_t i = 0; i < j["tracks"].size(); ++i) {
      ScopedPath q(*this, std::to_string(i));
      s.tracks.push_back(ReadTrack(j["tracks"][i], s.length));
    }
  }
  if (j.contains("events")) {
    ScopedPath p(*this, "events");
    if (!j["events"].is_array()) Fail("a list of events");
    for (size_t i = 0; i < j["events"].size(); ++i) {
      ScopedPath q(*this, std::to_string(i));
      s.events.push_back(ReadEvent(j["events"][i], s.length));
    }
    // Events may be written in any order, but the player counts fired events by index and so needs
    // them by time. Stable sorting keeps file order among equal times: 0.5, 0.2, 0.5 becomes 0.2,
    // then the first 0.5, then the second.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return s;
}

void ClipReader::ReadStateNext(AnimationState& state, const nlohmann::json& j) {
  // A missing key and null both leave next empty, so a looping state may still spell out "next":
  // null.
  if (!j.contains("next") || j["next"].is_null()) return;
  ScopedPath p(*this, "next");
  if (!j["next"].is_string() || j["next"].get<std::string>().empty()) Fail("a state name or null");
  // A looping state never ends, so a follow-up would silently never play.
  if (state.loop) Fail("null: a looping state has no next state");
  state.next = j["next"].get<std::string>();
}

float ClipReader::ReadTime(const nlohmann::json& owner, float length) {
  const auto& t = Require(owner, "time", "a time in seconds");
  ScopedPath p(*this, "time");
  if (!t.is_number()) Fail("a time in seconds");
  float time = ReadFloat(t, *this);
  // Both ends are allowed: with a length of 0.5, a time of 0.5 passes and 0.6 fails. Time and
  // length both come from ReadFloat, so the same number in the file compares equal here.
  if (time < 0 || time > length) Fail("a time from 0 to the state's length " + NumberText(length));
  return time;
}

AnimationTrack ClipReader::ReadTrack(const nlohmann::json& j, float length) {
  if (!j.is_object()) Fail("a track: {\"target\": path, \"property\": name, \"keys\": [...]}");
  CheckKeys(j, {"target", "property", "interpolation", "keys"});
  AnimationTrack track;
  // The keys depend on this: the property decides which form their values must have.
  ReadTrackHeader(track, j);
  const auto& keys = Require(j, "keys", "a list of keys");
  ScopedPath p(*this, "keys");
  if (!keys.is_array() || keys.empty()) Fail("a list of at least one key {\"time\": seconds, \"value\": ...}");
  for (size_t i = 0; i < keys.size(); ++i) {
    ScopedPath q(*this, std::to_string(i));
    TrackKey key = ReadKey(keys[i], track, length, i == 0);
    // Unlike events, keys are not sorted but must come in order. Equal times pass: 0, 0.5, 0.5 is
    // accepted, while 0, 0.5, 0.4 fails at the third key's time.
    if (i > 0 && key.time < track.keys.back().time) {
      ScopedPath r(*this, "time");
      Fail("a time not before the previous key's (" + NumberText(track.keys.back().time) + ")");
    }
    track.keys.push_back(std::move(key));
  }
  return track;
}

void ClipReader::ReadTrackHeader(AnimationTrack& track, const nlohmann::json& j) {
  if (j.contains("target")) {
    ScopedPath p(*this, "target");
    FieldTraits<std::string>::Read(track.target, j["target"], *this);
  }
  {
    const char* expected = "one of position, rotation, scale, color, alpha, sprite, active";
    const auto& prop = Require(j, "property", expected);
    ScopedPath p(*this, "property");
    const PropertyName* found = nullptr;
    // A property that is not a string matches no entry and gets the same message as an unknown
    // name.
    for (const auto& pn : PROPERTIES)
      if (prop.is_string() && prop.get<std::string>() == pn.name) found = &pn;
    if (!found) Fail(expected);
    track.property = found->property;
  }
  bool discrete = IsDiscrete(track.property);
  // The default when the file names no interpolation; discrete properties accept nothing but step.
  track.interpolation = discrete ? Interpolation::Step : Interpolation::Linear;
  if (!j.contains("interpolation")) return;
  ScopedPath p(*this, "interpolation");
  const auto& in = j["interpolation"];
  // Comparing json with a string is false for other types, so a number or null here ends in the
  // last Fail.
  if (in == "step") track.interpolation = Interpolation::Step;
  else if (in == "linear" && !discrete) track.interpolation = Interpolation::Linear;
  else if (in == "linear")
    Fail(std::string("\"step\": ") + TrackPropertyName(track.property) + " values cannot be blended");
  else Fail("\"linear\" or \"step\"");
}

// The track is not const because its first key settles keepZ.
TrackKey ClipReader::ReadKey(const nlohmann::json& j, AnimationTrack& track, float length, bool first) {
  if (!j.is_object()) Fail("a key {\"time\": seconds, \"value\": ...}");
  CheckKeys(j, {"time", "value"});
  TrackKey key;
  key.time = ReadTime(j, length);
  const auto& value = Require(j, "value", "a value for the key");
  ScopedPath p(*this, "value");
  ReadKeyValue(value, track, key, first);
  return key;
}

void ClipReader::ReadKeyValue(const nlohmann::json& j, AnimationTrack& track, TrackKey& key, bool first) {
  switch (track.property) {
    case TrackProperty::Position:
    case TrackProperty::Scale: ReadVectorValue(j, track, key, first); return;
    case TrackProperty::Rotation: ReadRotationValue(j, key); return;
    case TrackProperty::Color: {
      Color c;
      FieldTraits<Color>::Read(c, j, *this);
      key.values = {c.r, c.g, c.b, c.a};
      return;
    }
    case TrackProperty::Alpha:
      // The range is tested on the double, before narrowing: 1.00000001 is refused although it
      // would round to 1 as a float.
      if (!j.is_number() || !(j.get<double>() >= 0 && j.get<double>() <= 1)) Fail("an alpha from 0 to 1");
      key.values[0] = j.get<float>();
      return;
    case TrackProperty::Sprite: FieldTraits<std::string>::Read(key.sprite, j, *this); return;
    case TrackProperty::Active: {
      bool on = false;
      FieldTraits<bool>::Read(on, j, *this);
      key.values[0] = on ? 1.0f : 0.0f;
      return;
    }
  }
}

void ClipReader::ReadVectorValue(const nlohmann::json& j, AnimationTrack& track, TrackKey& key, bool first) {
  // A single number is accepted for scale only and counts as an [x, y] value. One track may
  // therefore mix 2 and [2, 3], but not 2 and [2, 3, 1].
  bool uniform = track.property == TrackProperty::Scale && j.is_number();
  if (!uniform && (!j.is_array() || (j.size() != 2 && j.size() != 3)))
    Fail(track.property == TrackProperty::Scale ? "a scale: a number, [x, y] or [x, y, z]"
                                                : "a position [x, y] or [x, y, z]");
  // [x, y] keys leave z to the object, so every key of a track must agree on it.
  bool keepZ = uniform || j.size() == 2;
  if (first) track.keepZ = keepZ;
  else if (keepZ != track.keepZ)
    Fail(std::string("a value with ") + (track.keepZ ? "x and y" : "x, y and z") + " like the track's first key");
  if (uniform) {
    float s = ReadFloat(j, *this);
    key.values = {s, s, 1, 0};
    return;
  }
  float x = ReadNumberAt(j, 0, *this), y = ReadNumberAt(j, 1, *this);
  // The z of 0 for an [x, y] value is only a filler, since keepZ is set for such tracks.
  key.values = {x, y, j.size() == 3 ? ReadNumberAt(j, 2, *this) : 0, 0};
}

// A plain number turns about z: 90 is stored as {0, 0, 90, 0}, the same as [0, 0, 90].
void ClipReader::ReadRotationValue(const nlohmann::json& j, TrackKey& key) {
  if (j.is_number()) {
    key.values = {0, 0, ReadFloat(j, *this), 0};
    return;
  }
  if (!j.is_array() || j.size() != 3) Fail("a rotation: degrees about z, or Euler angles [x, y, z]");
  key.values = {ReadNumberAt(j, 0, *this), ReadNumberAt(j, 1, *this), ReadNumberAt(j, 2, *this), 0};
}

AnimationEvent ClipReader::ReadEvent(const nlohmann::json& j, float length) {
  if (!j.is_object()) Fail("an event {\"time\": seconds, \"operation\": name, \"argument\": value}");
  CheckKeys(j, {"time", "operation", "argument"});
  AnimationEvent e;
  e.time = ReadTime(j, length);
  {
    const auto& op = Require(j, "operation", "the name of an operation (a string)");
    ScopedPath p(*this, "operation");
    // Only the form of the name is checked here; whether a component has such an operation is not
    // known while reading.
    if (!op.is_string() || op.get<std::string>().empty()) Fail("the name of an operation (a string)");
    e.operation = op.get<std::string>();
  }
  if (j.contains("argument")) {
    ScopedPath p(*this, "argument");
    e.argument = ReadArgument(j["argument"]);
  }
  return e;
}

Value ClipReader::ReadArgument(const nlohmann::json& j) {
  constexpr double INT_LIMIT = std::numeric_limits<int32_t>::max();
  if (j.is_null()) return std::monostate{};
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_string()) return j.get<std::string>();
  // True for signed and unsigned numbers alike. Unsigned ones are compared as uint64_t, because
  // 18446744073709551615 read as int64_t would become -1 and pass.
  if (j.is_number_integer()) {
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(INT_LIMIT)
                               : std::fabs(static_cast<double>(j.get<int64_t>())) > INT_LIMIT)
      Fail("a number within the range of a 32-bit integer");
    return static_cast<int32_t>(j.get<int64_t>());
  }
  if (j.is_number_float()) {
    double d = ReadFloat(j, *this);
    // Integral numbers reach int operations exactly; Invoke widens them for float ones.
    if (d == std::floor(d) && std::fabs(d) <= INT_LIMIT) return static_cast<int32_t>(d);
    // Reached by fractions such as 2.5 and by whole values beyond the int limit: 3000000000.0
    // becomes a float, while 3000000000 without the point is refused above.
    return static_cast<float>(d);
  }
  // Arrays and objects end up here; the throw in Fail is what lets the function end without a
  // return.
  ClipReader::Fail("an argument: a number, a string, a bool or null");
}

}  // namespace platform
