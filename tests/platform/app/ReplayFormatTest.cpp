// The replay file: what the recorder writes reads back the same, and every damaged or foreign
// file is one error naming its line.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/FlagValues.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplayReader.h"
#include "platform/input/Input.h"
#include "platform/prefs/TempFolder.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Records input through InputRecorder into a string and reads it back with ParseReplay, or gives
// ParseReplay handmade text and checks the error it returns. The result is a variant of Replay and
// ReplayError, so the tests ask which one it holds before std::get, which throws on the wrong one.
// A recording keeps one order: attach, send input, step the world, EndFrame, and Finish last.
// Handmade texts mostly start from the valid header below, so that only the added lines can be at
// fault. RetimedReplay is tested on a Replay built in memory, and LoadReplay on files in a
// temporary folder.
const char* HEADER =
    R"({"format":"strikebar-replay","version":1,"seed":9,"scene":"1","window":[1280,720],"clock":1767225600,)"
    R"("utcOffset":3600,"step":0.016666668,"devKeys":false,"prefs":{"Coin":5},"settings":{}})";

std::string WithHeader(const std::string& lines) { return std::string(HEADER) + "\n" + lines; }

TEST(ReplayFormat, EveryEventKindRoundTrips) {
  test::TestWorld tw;
  ReplayHeader h;
  // Needs more than 32 bits, so a seed cut to 32 bits on the way out or back would fail the
  // comparison below.
  h.seed = 123456789012345ull;
  h.scene = "showcase";
  h.width = 800;
  h.height = 600;
  h.clockStart = 1767225600;
  // Negative on purpose, five hours behind UTC, so the sign has to survive the trip.
  h.utcOffset = -18000;
  h.devKeys = true;
  h.autoplay = 0.55f;
  h.prefs = {{"Coin", 40}, {"HiScore", -3}};
  h.settings = {{"adFillRate", 0.5}};
  std::ostringstream text;
  InputRecorder recorder(text, h);
  recorder.Attach(tw.World(), tw.Input());
  Input& in = tw.Input();
  // Input sent before a Step belongs to the frame that Step runs: this press and the key after it
  // are expected in frame 1, and those sent after the first EndFrame in frame 2.
  in.PointerPressed({1.25f, 719.5f});
  in.KeyPressed(Key::Left);
  tw.World().Step(1.0f / 60);
  recorder.EndFrame(tw.World());
  in.PointerReleased({3.0f, 4.0f});
  in.KeyReleased(Key::Left);
  in.KeyPressed(Key::GamepadA);
  // This key was not pressed before, yet its release is recorded like any other event.
  in.KeyReleased(Key::DpadRight);
  in.FocusChanged(false);
  in.SetScreenSize(1024, 768);
  in.WindowClosed();
  // Differs from the 1/60 s of the first frame, which is what makes the recorder write a step
  // line.
  tw.World().Step(0.0213f);
  recorder.EndFrame(tw.World());
  in.PointerPressed({5, 5});  // for a frame that never runs: left out
  recorder.Finish(tw.World());

  auto parsed = ParseReplay(text.str());
  // gtest evaluates the streamed message only when the assertion fails. That matters here, as
  // std::get<ReplayError> would throw on a replay that parsed.
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << std::get<ReplayError>(parsed).message << "\n" << text.str();
  const Replay& r = std::get<Replay>(parsed);
  EXPECT_EQ(r.header.seed, h.seed);
  EXPECT_EQ(r.header.scene, "showcase");
  EXPECT_EQ(r.header.width, 800);
  EXPECT_EQ(r.header.utcOffset, -18000);
  EXPECT_TRUE(r.header.devKeys);
  // An exact comparison, not a near one: the decimal text has to carry enough digits to give back
  // the same float.
  EXPECT_EQ(r.header.autoplay, 0.55f);
  EXPECT_EQ(r.header.prefs, h.prefs);
  EXPECT_EQ(r.header.settings, h.settings);
  EXPECT_EQ(r.header.step, 1.0f / 60);
  using K = InputEvent::Kind;
  // The nine events in the order they were sent. The press at (5, 5) would be a tenth, in frame 3,
  // but no Step ran after it.
  struct Want { int64_t frame; K kind; } want[] = {{1, K::PointerDown}, {1, K::KeyDown}, {2, K::PointerUp},
                                                    {2, K::KeyUp},       {2, K::KeyDown}, {2, K::KeyUp},
                                                    {2, K::Focus},       {2, K::Resize},  {2, K::Close}};
  // Has to stop the test on a mismatch, because the loop indexes `want` by the number of events
  // read and the checks below use fixed positions.
  ASSERT_EQ(r.events.size(), std::size(want));
  for (size_t i = 0; i < r.events.size(); ++i) {
    EXPECT_EQ(r.events[i].frame, want[i].frame) << i;
    EXPECT_EQ(r.events[i].event.kind, want[i].kind) << i;
  }
  EXPECT_EQ(r.events[0].event.at, (Vec2{1.25f, 719.5f}));
  // A pointer event carries the screen width of the Input it was sent to, 1280 here, and not the
  // 800 put in the header.
  EXPECT_EQ(r.events[0].event.width, 1280);
  EXPECT_EQ(r.events[1].event.key, Key::Left);
  // Gamepad keys come back as plain KeyDown and KeyUp events with a gamepad Key, although the file
  // spells them as "button" events.
  EXPECT_EQ(r.events[4].event.key, Key::GamepadA);
  EXPECT_EQ(r.events[5].event.key, Key::DpadRight);
  EXPECT_FALSE(r.events[6].event.focused);
  EXPECT_EQ(r.events[7].event.width, 1024);
  // Only the frame whose step differs from the one before writes a step line, exactly.
  ASSERT_EQ(r.steps.size(), 1u);
  EXPECT_EQ(r.steps[0].frame, 2);
  EXPECT_EQ(r.steps[0].step, 0.0213f);
  EXPECT_EQ(r.lastFrame, 2);
  // The closing brace is part of the search, so this also shows that a press at the frame's start
  // is written without a "t" member.
  EXPECT_NE(text.str().find(R"({"f":2,"e":"button","button":"GamepadA","down":true})"), std::string::npos);
}

TEST(ReplayFormat, AFileCutShortStillReads) {
  auto parsed = ParseReplay(WithHeader(R"({"f":3,"e":"key","key":"Enter","down":true})" "\n"));
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed));
  // Only an end line sets the last frame. Without one the replay is still accepted and the field
  // tests false.
  EXPECT_FALSE(std::get<Replay>(parsed).lastFrame);
  EXPECT_EQ(std::get<Replay>(parsed).events.size(), 1u);
}

// Presses and key downs keep their time within the frame; a file of the first version has none,
// and each of its events is at its frame's start.
TEST(ReplayFormat, PressTimesRoundTripAndOldFilesReadAtTheFrameStart) {
  test::TestWorld tw;
  std::ostringstream text;
  InputRecorder recorder(text, ReplayHeader{});
  recorder.Attach(tw.World(), tw.Input());
  tw.Input().PointerPressed({1, 2}, 0.0125f);
  tw.Input().KeyPressed(Key::Up, 0.003f);
  // No time given, so the event counts as being at the frame's start, with offset 0.
  tw.Input().KeyPressed(Key::Enter);
  tw.World().Step(1.0f / 60);
  recorder.EndFrame(tw.World());
  // Before the next frame's start: negative, as far back as the frame before began.
  tw.Input().PointerReleased({1, 2});
  tw.Input().PointerPressed({1, 2}, -0.0075f);
  // Half a second is thirty frames of 1/60 s, but the frame before lasted just one of them, so the
  // offset is cut to about -0.0167.
  tw.Input().KeyPressed(Key::Up, -0.5f);
  tw.World().Step(1.0f / 60);
  recorder.EndFrame(tw.World());
  recorder.Finish(tw.World());
  EXPECT_NE(text.str().find("\"version\":3"), std::string::npos);
  auto parsed = ParseReplay(text.str());
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << std::get<ReplayError>(parsed).message;
  const Replay& r = std::get<Replay>(parsed);
  // Three events for each frame. The one at index 3 is the release, which was sent without a time,
  // so the checks below pass over it.
  ASSERT_EQ(r.events.size(), 6u);
  EXPECT_FLOAT_EQ(r.events[0].event.offset, 0.0125f);
  EXPECT_FLOAT_EQ(r.events[1].event.offset, 0.003f);
  EXPECT_FLOAT_EQ(r.events[2].event.offset, 0);
  EXPECT_FLOAT_EQ(r.events[4].event.offset, -0.0075f);
  EXPECT_FLOAT_EQ(r.events[5].event.offset, -1.0f / 60) << "no further back than the frame before's start";
  // The same text is relabelled as an older version, \"t\" members included, and must still parse.
  // The 11 is the length of the replaced text: nine characters for the quoted word, the colon and
  // the digit.
  for (const char* version : {"1", "2"}) {
    std::string older = text.str();
    older.replace(older.find("\"version\":3"), 11, std::string("\"version\":") + version);
    EXPECT_TRUE(std::holds_alternative<Replay>(ParseReplay(older))) << "version " << version << " still reads";
  }

  // The handmade header says version 1 and the line has no \"t\", so the offset has to fall back
  // to 0.
  auto old = ParseReplay(WithHeader(R"({"f":3,"e":"down","x":1,"y":1,"w":9,"h":9})"));
  ASSERT_TRUE(std::holds_alternative<Replay>(old)) << std::get<ReplayError>(old).message;
  EXPECT_FLOAT_EQ(std::get<Replay>(old).events.at(0).event.offset, 0);
}

// Events keep their real time at another step: 2 frames of 1/60 s plus 5 ms is 38.3 ms, which at
// frames of 1/20 s is 38.3 ms into the first.
TEST(ReplayFormat, RetimingKeepsEachEventsRealTime) {
  // Built by hand, so the times can be worked out on paper: frame numbers start at 1, which puts
  // the start of frame 3 two steps after the beginning.
  Replay r;
  r.header.step = 1.0f / 60;
  InputEvent down;
  down.offset = 0.005f;
  r.events = {{3, down}, {40, down}};
  r.steps = {{10, 1.0f / 30}};  // frames 10 on run at 1/30 s
  r.lastFrame = 50;
  Replay at20 = RetimedReplay(r, 1.0f / 20);
  EXPECT_FLOAT_EQ(at20.header.step, 1.0f / 20);
  // One step length now holds for the whole replay, so the change at frame 10 must not be carried
  // over.
  EXPECT_TRUE(at20.steps.empty());
  // 38.3 ms is less than one frame of 50 ms, so the event falls in the first frame and its offset
  // is the whole time.
  EXPECT_EQ(at20.events[0].frame, 1);
  EXPECT_NEAR(at20.events[0].event.offset, 2.0 / 60 + 0.005, 1e-6);
  // 9 frames of 1/60 s and 30 of 1/30 s: 1.15 s, plus 5 ms, is 5 ms into the 24th frame of 1/20 s.
  EXPECT_EQ(at20.events[1].frame, 24);
  // 1.15 s is exactly 23 frames of 50 ms. The extra 5 ms keeps the event clear of that border,
  // where rounding could put it in either frame.
  EXPECT_NEAR(at20.events[1].event.offset, 0.005, 1e-5);
  // Frame 50 starts after 9 frames of 1/60 s and 40 of 1/30 s, at about 1.483 s. Divided by 0.05
  // that is 29.67, so the last frame becomes 30, the one in which the old last frame begins.
  EXPECT_EQ(at20.lastFrame, 1 + static_cast<int64_t>((9.0 / 60 + 40.0 / 30) / (1.0 / 20)));

  // A press stamped before its frame's start lands where its real time lies: 3 frames of 1/60 s
  // less 10 ms is 40 ms, 6.7 ms into the second frame of 1/30 s.
  down.offset = -0.010f;
  r.events = {{4, down}};
  // Leaves the 1/60 s of the header as the only step; the earlier call returned a new replay and
  // the header here was not reassigned.
  r.steps.clear();
  Replay at30 = RetimedReplay(r, 1.0f / 30);
  EXPECT_EQ(at30.events[0].frame, 2);
  EXPECT_NEAR(at30.events[0].event.offset, 0.040 - 1.0 / 30, 1e-5);
}

// Each text has one fault, and the case names the line it must be reported on: 0 when there is no
// line at all, 1 for the header, 2 or 3 for the lines added after it. Several values sit just past
// a limit, such as frame 1000000001 or a window 8193 wide. Frame 2^63 does not fit a signed 64-bit
// number and must be quoted as written, not wrapped to a negative one.
TEST(ReplayFormat, DamagedOrForeignFilesAreOneErrorWithItsLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    // Only a part of the message, looked up with find, so the wording around it may change without
    // touching the table.
    const char* says;
  } cases[] = {
      {"empty", "", 0, "no header"},
      {"not JSON", "hello\n", 1, "not a JSON object"},
      {"another format", R"({"format":"other","version":1})", 1, "not a replay file"},
      {"another version", R"({"format":"strikebar-replay","version":7})", 1, "another version"},
      {"header without seed", R"({"format":"strikebar-replay","version":1,"scene":"1"})", 1, "\"seed\""},
      {"press time past any frame", WithHeader(R"({"f":3,"e":"down","x":1,"y":1,"w":9,"h":9,"t":1.5})"), 2,
       "\"t\" must be seconds from its frame's start, from -1 to 1"},
      {"press time before any frame before", WithHeader(R"({"f":3,"e":"key","key":"Up","down":true,"t":-1.01})"), 2,
       "\"t\" must be seconds from its frame's start, from -1 to 1"},
      {"damaged line", WithHeader("{\"f\":3,\"e\":\"down\",\"x\":1\n"), 2, "not a JSON object"},
      {"unknown event", WithHeader(R"({"f":3,"e":"swipe"})"), 2, "unknown event \"swipe\""},
      {"unknown key", WithHeader(R"({"f":3,"e":"key","key":"F13","down":true})"), 2, "unknown key \"F13\""},
      {"key named as a button", WithHeader(R"({"f":3,"e":"button","button":"Enter","down":true})"), 2,
       "unknown gamepad button"},
      {"frame going backwards", WithHeader("{\"f\":5,\"e\":\"close\"}\n{\"f\":4,\"e\":\"close\"}"), 3,
       "goes back from frame 5"},
      {"frame zero", WithHeader(R"({"f":0,"e":"close"})"), 2, "before the first frame"},
      {"frame below zero", WithHeader(R"({"f":-1,"e":"close"})"), 2, "frame -1 is before the first frame"},
      {"end past what --frames runs", WithHeader(R"({"f":1000000001,"e":"end"})"), 2,
       "frame 1000000001 is past the last frame a run may have: frame numbers run from 1 to 1000000000"},
      {"event at 2^63-1", WithHeader(R"({"f":9223372036854775807,"e":"close"})"), 2, "past the last frame"},
      {"frame 2^63 (not negative)", WithHeader(R"({"f":9223372036854775808,"e":"close"})"), 2,
       "frame 9223372036854775808 is past"},
      {"clock that overflows", R"({"format":"strikebar-replay","version":1,"seed":1,"scene":"1","window":[1,1],)"
                               R"("clock":9223372036854775807,"utcOffset":0,"step":0.01,"devKeys":false,)"
                               R"("prefs":{},"settings":{}})", 1, "the dates --clock accepts"},
      {"clock before 1970", R"({"format":"strikebar-replay","version":1,"seed":1,"scene":"1","window":[1,1],)"
                            R"("clock":-1,"utcOffset":0,"step":0.01,"devKeys":false,"prefs":{},"settings":{}})",
       1, "\"clock\""},
      {"window wider than --window takes", R"({"format":"strikebar-replay","version":1,"seed":1,"scene":"1",)"
                                           R"("window":[8193,720],"clock":0,"utcOffset":0,"step":0.01,)"
                                           R"("devKeys":false,"prefs":{},"settings":{}})", 1, "as --window accepts"},
      {"line past the limit", WithHeader(R"({"f":3,"e":"close","pad":")" + std::string(MAX_REPLAY_LINE_BYTES, 'x') + "\"}"),
       2, "longer than the limit of 1048576"},
      {"frame not a number", WithHeader(R"({"f":"3","e":"close"})"), 2, "\"f\""},
      {"position not a number", WithHeader(R"({"f":3,"e":"down","x":"a","y":1,"w":10,"h":10})"), 2, "\"x\""},
      {"screen size zero", WithHeader(R"({"f":3,"e":"up","x":1,"y":1,"w":0,"h":10})"), 2, "\"w\""},
      {"step of zero", WithHeader(R"({"f":3,"e":"step","dt":0})"), 2, "\"dt\""},
      {"http without a URL", WithHeader(R"({"f":3,"e":"http","ok":true,"status":200,"body":""})"), 2, "\"url\""},
      {"http ok not true or false", WithHeader(R"({"f":3,"e":"http","url":"u","ok":1,"status":200,"body":""})"), 2,
       "\"ok\""},
      {"http status out of range", WithHeader(R"({"f":3,"e":"http","url":"u","ok":true,"status":1000,"body":""})"),
       2, "\"status\""},
      {"http body not text", WithHeader(R"({"f":3,"e":"http","url":"u","ok":true,"status":200,"body":7})"), 2,
       "\"body\""},
      {"http body beyond bytes", WithHeader(R"({"f":3,"e":"http","url":"u","ok":true,"status":200,"body":"\u0100"})"),
       2, "above U+00FF"},
      {"line after the end", WithHeader("{\"f\":3,\"e\":\"end\"}\n{\"f\":4,\"e\":\"close\"}"), 3, "end line"},
      {"progress not 32-bit", R"({"format":"strikebar-replay","version":1,"seed":1,"scene":"1","window":[1,1],)"
                              R"("clock":0,"utcOffset":0,"step":0.01,"devKeys":false,"prefs":{"Coin":9999999999},)"
                              R"("settings":{}})", 1, "\"Coin\""},
  };
  for (const Case& c : cases) {
    auto parsed = ParseReplay(c.text);
    // The length is checked for errors only, ahead of the assertion below. Reading the message
    // before knowing the alternative would throw.
    if (std::holds_alternative<ReplayError>(parsed)) {
      EXPECT_LT(std::get<ReplayError>(parsed).message.size(), 200u) << c.what;
    }
    // Ends the whole test at the first text that parses, so later cases do not run. The two checks
    // after it let the loop go on.
    ASSERT_TRUE(std::holds_alternative<ReplayError>(parsed)) << c.what;
    const ReplayError& e = std::get<ReplayError>(parsed);
    EXPECT_EQ(e.line, c.line) << c.what << ": " << e.message;
    EXPECT_NE(e.message.find(c.says), std::string::npos) << c.what << ": " << e.message;
  }
}

// On failure LoadReplay gives one string ready to print. A file that cannot be opened is named by
// its path alone, while a parse error puts the line number between the path and the message.
TEST(ReplayFormat, LoadingNamesTheFileAndTheLine) {
  testsupport::TempFolder tmp;
  const std::string scenes = test::TestWorld::AssetsDir() + "/scenes";
  auto missing = LoadReplay(tmp.File("none.jsonl"), 3, scenes);
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing), tmp.File("none.jsonl") + ": cannot be read: there is no such file");
  std::string bad = tmp.File("bad.jsonl");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadReplay reads it.
  std::ofstream(bad) << WithHeader("{\"f\":2,\"e\":\"warp\"}\n");
  auto damaged = LoadReplay(bad, 3, scenes);
  ASSERT_TRUE(std::holds_alternative<std::string>(damaged));
  EXPECT_EQ(std::get<std::string>(damaged), bad + ":2: unknown event \"warp\"");
}

TEST(ReplayFormat, QuotedInputIsCutInMessages) {
  // Far longer than any message may be, so a message that quoted it whole would break the limits
  // below.
  const std::string huge(100000, 'K');
  struct Case { const char* what; std::string text; } cases[] = {
      {"key name", WithHeader(R"({"f":3,"e":"key","key":")" + huge + R"(","down":true})")},
      {"event name", WithHeader(R"({"f":3,"e":")" + huge + R"("})")},
      {"progress key", R"({"format":"strikebar-replay","version":1,"seed":1,"scene":"1","window":[1,1],)"
                       R"("clock":0,"utcOffset":0,"step":0.01,"devKeys":false,"prefs":{")" + huge +
                           R"(":"x"},"settings":{}})"},
  };
  for (const Case& c : cases) {
    auto parsed = ParseReplay(c.text);
    ASSERT_TRUE(std::holds_alternative<ReplayError>(parsed)) << c.what;
    const std::string& m = std::get<ReplayError>(parsed).message;
    EXPECT_LT(m.size(), 200u) << c.what;
    // The quoted text keeps 80 characters, then the three UTF-8 bytes of an ellipsis, then the
    // closing quote. With both quotes that is 85 bytes, which leaves 114 for the rest of a message
    // under 200.
    EXPECT_NE(m.find("\"" + std::string(80, 'K') + "\xE2\x80\xA6\""), std::string::npos) << c.what << ": " << m;
  }
  std::string problem;
  // CheckScene reports through its return value and fills `problem`, and has to shorten the quoted
  // name too.
  EXPECT_FALSE(CheckScene(huge, 3, test::TestWorld::AssetsDir() + "/scenes", problem));
  EXPECT_LT(problem.size(), 300u);
}

}  // namespace
