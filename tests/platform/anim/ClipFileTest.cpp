// Clip files are checked in full at load: each mistake names the file, the JSON path and what
// was expected, directly and through the scene that names the clip.
#include <nlohmann/json.hpp>

#include "platform/anim/ClipReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ContentError.h"
#include "platform/anim/AnimTestSupport.h"
#include "platform/render/SceneJson.h"

using namespace platform;
using namespace animtest;

namespace {

// Feeds clip JSON through three layers and checks what each reports. The reader gets parsed text
// directly, and a table of broken clips pins the path and wording of its errors. The library then
// finds clips by name under the fixtures folder, adding failures of the name, the file and the
// JSON syntax. Last, scenes name clips in their components, where a clip's error comes back as an
// error of the scene that carries the clip's own message. At each layer a mistake arrives as a
// ContentError with a file, a JSON path and an expectation.
struct BadClip {
  const char* what;
  const char* json;
  const char* path;
  const char* expected;  // part of the message
};

// `S` stands for a state {"length": 1, ...}; most cases vary one state "A".
#define ONE_STATE(S) "{\"default\": \"A\", \"states\": {\"A\": " S "}}"

// Keep one mistake to a row, since a throw reports a single path and that path is compared whole.
// A missing key is reported at the path it would have had, so a state without a length gives
// /states/A/length, while an unknown key is reported at its own path. The text must also be valid
// JSON: 1e39 is too big for a float but parses as a double, so it gets as far as the reader's
// range check. 18446744073709551615 is 2^64 - 1, which would turn into -1 if cast to a signed
// 64-bit integer and then look like a valid argument.
const BadClip BAD_CLIPS[] = {
    {"not an object", "[]", "/", "a clip"},
    {"no states", "{\"default\": \"A\"}", "/states", "named states"},
    {"empty states", "{\"default\": \"A\", \"states\": {}}", "/states", "at least one state"},
    {"unknown top key", "{\"default\": \"A\", \"states\": {\"A\": {\"length\": 1}}, \"extra\": 1}", "/extra",
     "one of states, default"},
    {"default names no state", "{\"default\": \"B\", \"states\": {\"A\": {\"length\": 1}}}", "/default",
     "\"B\" is none"},
    {"no default", "{\"states\": {\"A\": {\"length\": 1}}}", "/default", "state that plays first"},
    {"state not an object", ONE_STATE("3"), "/states/A", "a state"},
    {"no length", ONE_STATE("{}"), "/states/A/length", "above 0"},
    {"zero length", ONE_STATE("{\"length\": 0}"), "/states/A/length", "above 0"},
    {"loop not a bool", ONE_STATE("{\"length\": 1, \"loop\": 1}"), "/states/A/loop", "a bool"},
    {"unknown state key", ONE_STATE("{\"length\": 1, \"lenght\": 1}"), "/states/A/lenght", "one of length"},
    {"next names no state", ONE_STATE("{\"length\": 1, \"next\": \"B\"}"), "/states/A/next", "\"B\" is none"},
    {"next on a loop", ONE_STATE("{\"length\": 1, \"loop\": true, \"next\": \"A\"}"), "/states/A/next", "looping"},
    {"tracks not a list", ONE_STATE("{\"length\": 1, \"tracks\": {}}"), "/states/A/tracks", "a list of tracks"},
    {"unknown property",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"size\", \"keys\": [{\"time\": 0, \"value\": 1}]}]}"),
     "/states/A/tracks/0/property", "one of position, rotation"},
    {"no keys", ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"position\", \"keys\": []}]}"),
     "/states/A/tracks/0/keys", "at least one key"},
    {"key time past the length",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"alpha\", \"keys\": [{\"time\": 2, \"value\": 1}]}]}"),
     "/states/A/tracks/0/keys/0/time", "from 0 to the state's length 1"},
    {"keys out of order",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"alpha\", \"keys\": [{\"time\": 0.5, \"value\": 1}, "
               "{\"time\": 0.25, \"value\": 0}]}]}"),
     "/states/A/tracks/0/keys/1/time", "not before the previous key's (0.5)"},
    {"key without value",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"alpha\", \"keys\": [{\"time\": 0}]}]}"),
     "/states/A/tracks/0/keys/0/value", "a value"},
    {"position of one number",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"position\", \"keys\": [{\"time\": 0, \"value\": 1}]}]}"),
     "/states/A/tracks/0/keys/0/value", "a position [x, y]"},
    {"position with a string in it",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"position\", \"keys\": [{\"time\": 0, \"value\": [1, "
               "\"y\"]}]}]}"),
     "/states/A/tracks/0/keys/0/value/1", "a number"},
    {"position keys of mixed sizes",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"position\", \"keys\": [{\"time\": 0, \"value\": [1, "
               "2]}, {\"time\": 1, \"value\": [1, 2, 3]}]}]}"),
     "/states/A/tracks/0/keys/1/value", "like the track's first key"},
    {"rotation of two numbers",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"rotation\", \"keys\": [{\"time\": 0, \"value\": [1, "
               "2]}]}]}"),
     "/states/A/tracks/0/keys/0/value", "Euler angles [x, y, z]"},
    {"bad colour",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"color\", \"keys\": [{\"time\": 0, \"value\": "
               "\"red\"}]}]}"),
     "/states/A/tracks/0/keys/0/value", "a colour"},
    {"alpha above 1",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"alpha\", \"keys\": [{\"time\": 0, \"value\": 2}]}]}"),
     "/states/A/tracks/0/keys/0/value", "an alpha from 0 to 1"},
    {"sprite not a string",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"sprite\", \"keys\": [{\"time\": 0, \"value\": 1}]}]}"),
     "/states/A/tracks/0/keys/0/value", "a string"},
    {"linear sprite track",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"sprite\", \"interpolation\": \"linear\", \"keys\": "
               "[{\"time\": 0, \"value\": \"a\"}]}]}"),
     "/states/A/tracks/0/interpolation", "sprite values cannot be blended"},
    {"unknown interpolation",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"alpha\", \"interpolation\": \"cubic\", \"keys\": "
               "[{\"time\": 0, \"value\": 1}]}]}"),
     "/states/A/tracks/0/interpolation", "\"linear\" or \"step\""},
    {"event without operation", ONE_STATE("{\"length\": 1, \"events\": [{\"time\": 0}]}"),
     "/states/A/events/0/operation", "the name of an operation"},
    {"event before 0", ONE_STATE("{\"length\": 1, \"events\": [{\"time\": -0.1, \"operation\": \"X\"}]}"),
     "/states/A/events/0/time", "from 0 to the state's length"},
    {"event argument a list",
     ONE_STATE("{\"length\": 1, \"events\": [{\"time\": 0, \"operation\": \"X\", \"argument\": [1]}]}"),
     "/states/A/events/0/argument", "a number, a string, a bool or null"},
    {"event argument beyond int range",
     ONE_STATE("{\"length\": 1, \"events\": [{\"time\": 0, \"operation\": \"X\", \"argument\": 3000000000}]}"),
     "/states/A/events/0/argument", "32-bit integer"},
    {"length beyond a float", ONE_STATE("{\"length\": 1e39}"), "/states/A/length", "from -1e6 to 1e6"},
    {"uniform scale beyond a float",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"scale\", \"keys\": [{\"time\": 0, \"value\": 1e39}]}]}"),
     "/states/A/tracks/0/keys/0/value", "from -1e6 to 1e6"},
    {"rotation beyond a float",
     ONE_STATE("{\"length\": 1, \"tracks\": [{\"property\": \"rotation\", \"keys\": [{\"time\": 0, \"value\": -1e39}]}]}"),
     "/states/A/tracks/0/keys/0/value", "from -1e6 to 1e6"},
    {"event argument past the signed 64-bit range",
     ONE_STATE("{\"length\": 1, \"events\": [{\"time\": 0, \"operation\": \"X\", \"argument\": 18446744073709551615}]}"),
     "/states/A/events/0/argument", "32-bit integer"},
};

#undef ONE_STATE

// Runs all rows in one test; the trace adds the row's description to a failure, which would
// otherwise not say which clip it was about.
TEST(ClipFile, EveryMistakeNamesFileJsonPathAndExpectation) {
  for (const BadClip& c : BAD_CLIPS) {
    SCOPED_TRACE(c.what);
    try {
      // The file name is only a label for the error, as the content comes from the row. A row that
      // is not valid JSON would throw the parser's own exception, which the catch below does not
      // take, and so end the whole test.
      ClipReader("anims/bad.json").Read("bad", nlohmann::json::parse(c.json));
      // Reached only when Read returns without throwing. It records a failure but does not leave
      // the loop, so the remaining rows are still checked.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "anims/bad.json");
      EXPECT_EQ(e.JsonPath(), c.path);
      // Only a part of the wording has to match, so the rest of a message can change without
      // touching the table; file and path must match exactly.
      EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

// The events are written out of order, at 0.5, 0, 0.5 and 0.1, and must come back sorted by time.
// Late and LateToo share 0.5 and keep the order of the file, so the sort has to be stable.
TEST(ClipFile, ValidClipKeepsEventsInTimeOrderAndReadsArgumentKinds) {
  auto clip = ClipReader("x.json").Read("x", nlohmann::json::parse(R"({"default": "A", "states": {"A": {
      "length": 1, "events": [
        {"time": 0.5, "operation": "Late"}, {"time": 0, "operation": "First", "argument": 3.0},
        {"time": 0.5, "operation": "LateToo", "argument": 0.25},
        {"time": 0.1, "operation": "S", "argument": "x"}]}}})"));
  const AnimationState* a = clip->Find("A");
  // The checks below go through `a`, so a missing state has to stop the test here.
  ASSERT_NE(a, nullptr);
  std::vector<std::string> order;
  for (auto& e : a->events) order.push_back(e.operation);
  EXPECT_EQ(order, (std::vector<std::string>{"First", "S", "Late", "LateToo"}));
  // 3.0 is written with a decimal point but holds a whole number, so it is read as an integer;
  // 0.25 below stays a float.
  EXPECT_EQ(a->events[0].argument, Value(int32_t{3}));
  EXPECT_EQ(a->events[1].argument, Value(std::string("x")));
  // An event without an argument holds an empty Value.
  EXPECT_EQ(a->events[2].argument, Value());
  EXPECT_EQ(a->events[3].argument, Value(0.25f));
}

// These tests need the library's root set to the fixtures folder, which AnimFixture does. They
// have a suite name of their own because GoogleTest does not allow TEST and TEST_F to share one.
struct ClipFiles : AnimFixture {};

// Each name fails at a different stage: no such file, a file that is not JSON, a name that is
// refused as a name, and JSON that parses but breaks a rule of clips. The last shows that the
// reader's errors pass through the library.
TEST_F(ClipFiles, LibraryReportsMissingUnreadableAndUnsafeFiles) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {{"absent", "a readable clip file"},
                        {"bad_syntax", "valid JSON"},
                        {"../events", "a clip name"},
                        {"bad_length", "above 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      AnimationLibrary::Global().Get(c.name);
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      // The file is the root, the name and ".json" joined as text, even for the refused name. The
      // root itself contains "/../", so a library that tidied up its paths would fail this
      // comparison.
      EXPECT_EQ(e.File(), FixturesDir() + "/" + c.name + ".json");
      EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(ClipFiles, LibraryLoadsEachFileOnce) {
  auto a = AnimationLibrary::Global().Get("events");
  // Compares the pointers, so a second load that produced an equal but separate clip would fail.
  EXPECT_EQ(a, AnimationLibrary::Global().Get("events"));
  EXPECT_EQ(a->File(), FixturesDir() + "/events.json");
}

// The scene is well formed except that its first component names the clip with the bad length, so
// the error has two places to report.
TEST_F(ClipFiles, BadClipFailsTheSceneThatNamesIt) {
  std::string scene = FixturesDir() + "/scenes/bad_clip.json";
  try {
    tw.LoadScene(scene);
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    // File and path lead to the field in the scene that names the clip, not to the clip file.
    EXPECT_EQ(e.File(), scene);
    EXPECT_EQ(e.JsonPath(), "/objects/0/components/0/clip");
    std::string message = e.what();
    // The clip's file and the path inside it survive in the message, so one error leads from the
    // scene to the actual mistake.
    EXPECT_NE(message.find("bad_length.json: at /states/A/length"), std::string::npos) << message;
  }
}

// Animation clips and sound clips are two field kinds; one object may name one of each.
TEST_F(ClipFiles, AnimationAndSoundClipFieldsEachReadTheirOwnKind) {
  // Both fields are called "clip" and hold a plain string, so only the type of the field can
  // decide where the name is looked up. With playOnStart off, loading does not start the default
  // state.
  auto roots = test::LoadSceneJson(tw.World(), R"({"objects": [{"name": "Hero", "components": [
      {"type": "AnimationPlayer", "clip": "events", "playOnStart": false},
      {"type": "AudioSource", "clip": "coin"}]}]})");
  ASSERT_EQ(roots.size(), 1u);
  auto* player = roots[0]->GetComponent<AnimationPlayer>();
  auto* source = roots[0]->GetComponent<AudioSource>();
  // Stops the test when either component is missing, since the lines below dereference both.
  ASSERT_TRUE(player && source);
  EXPECT_EQ(player->clip.name, "events");
  // The name alone could be right without the clip having been found, so the clip is compared with
  // the one the library gives out for that name.
  EXPECT_EQ(player->clip.clip, AnimationLibrary::Global().Get("events"));
  EXPECT_EQ(source->clip.name, "coin");
  EXPECT_TRUE(source->clip);
}

}  // namespace
