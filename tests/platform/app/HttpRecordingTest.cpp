// The network's answers as part of a recording: written at their frame with the body the caller
// read, read back byte for byte, and given back in order by a replay that never asks the network.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/replay/HttpRecording.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplayReader.h"
#include "platform/core/Log.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/http/ProcessHttpClient.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

TEST(HttpRecording, AnswersAreWrittenAtTheirFrameAndReadBackByteForByte) {
  test::TestWorld tw;
  FakeHttpClient network;
  const std::string bytes = std::string("ok\0\x01", 4) + "\xC3\xA9\xFF\x80" "\"\\\n";  // UTF-8, raw, quotes
  network.SetResponse("https://a.test/page", 200, bytes + "and more than the caller reads");
  network.SetResponse("https://a.test/gone", 404, "missing");
  network.SetFailure("https://down.test/", "connection refused");
  std::ostringstream text;
  InputRecorder recorder(text, ReplayHeader{});
  recorder.Attach(tw.World(), tw.Input());
  RecordingHttpClient http(network, recorder);
  EXPECT_EQ(http.Get("https://a.test/page", bytes.size()).body, bytes);  // before the first frame
  tw.Input().PointerPressed({1, 2});
  tw.World().Step(1.0f / 60);
  recorder.EndFrame(tw.World());
  tw.World().Step(1.0f / 60);
  tw.Input().KeyPressed(Key::Enter);  // while frame 2 runs: latched by frame 3
  EXPECT_EQ(http.Get("https://a.test/gone", 80).status, 404);
  EXPECT_FALSE(http.Get("https://down.test/", 80).ok);
  recorder.EndFrame(tw.World());
  tw.World().Step(1.0f / 60);
  recorder.EndFrame(tw.World());
  recorder.Finish(tw.World());

  auto parsed = ParseReplay(text.str());
  ASSERT_TRUE(std::holds_alternative<Replay>(parsed)) << std::get<ReplayError>(parsed).message << "\n" << text.str();
  const Replay& r = std::get<Replay>(parsed);
  struct Want { int64_t frame; const char* url; bool ok; long status; std::string body; } want[] = {
      {1, "https://a.test/page", true, 200, bytes},
      {2, "https://a.test/gone", true, 404, "missing"},
      {2, "https://down.test/", false, 0, ""}};
  ASSERT_EQ(r.http.size(), std::size(want)) << text.str();
  for (size_t i = 0; i < r.http.size(); ++i) {
    EXPECT_EQ(r.http[i].frame, want[i].frame) << i;
    EXPECT_EQ(r.http[i].url, want[i].url) << i;
    EXPECT_EQ(r.http[i].ok, want[i].ok) << i;
    EXPECT_EQ(r.http[i].status, want[i].status) << i;
    EXPECT_EQ(r.http[i].body, want[i].body) << i;
  }
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[1].frame, 3);
  // Text in ASCII reads as itself in the file.
  const char* line = R"({"f":2,"e":"http","url":"https://a.test/gone","ok":true,"status":404,"body":"missing"})";
  EXPECT_NE(text.str().find(line), std::string::npos)
      << text.str();
}

TEST(HttpRecording, AReplayAnswersInOrderAndNeverAsksTheNetwork) {
  FakeHttpClient network;  // installed to see that nothing reaches it
  ScopedProcessHttpClient live(network);
  ReplayHttpClient replay({{1, "https://a.test/", true, 200, "<title>marker</title>"},
                           {5, "https://a.test/", false, 0, ""},
                           {9, "https://b.test/", true, 503, ""}});
  Log::Clear();
  struct Step { const char* url; size_t maxBytes; bool ok; long status; const char* body; } steps[] = {
      {"https://a.test/", 7, true, 200, "<title>"},   // cut to what this caller reads
      {"https://a.test/", 80, false, 0, ""},          // unreachable when recorded
      {"https://c.test/", 80, false, 0, ""},          // not the next recorded URL: the answer waits
      {"https://b.test/", 80, true, 503, ""},
      {"https://b.test/", 80, false, 0, ""},          // beyond the recording
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.url);
    HttpResponse got = replay.Get(s.url, s.maxBytes);
    EXPECT_EQ(got.ok, s.ok);
    EXPECT_EQ(got.status, s.status);
    EXPECT_EQ(got.body, s.body);
    if (!got.ok) {
      EXPECT_FALSE(got.error.empty());
    }
  }
  EXPECT_TRUE(network.Requests().empty());
  EXPECT_TRUE(Log::Contains("https://c.test/ was asked for where the recording asked for https://b.test/"));
  EXPECT_TRUE(Log::Contains("https://b.test/ was asked for after the recording's last answer"));
}

}  // namespace
