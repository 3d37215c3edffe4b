// Recorded runs replay to the same end: the program's own headless autoplay runs on several
// seeds, a run whose frames had measured (uneven) steps, and the refusals of unusable files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "common/MatchStats.h"
#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "platform/app/FrameDriver.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplaySetup.h"
#include "platform/core/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/TempFolder.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "support/ProgramRun.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

using Result = test::ProgramResult;

// Runs the program as a separate process, once recording and once replaying, and compares the
// summaries it prints. A replay gets its own data folder, so progress stored by the recording run
// cannot reach it except through the file. Unusable files must instead give exit status 2, an
// empty output and a single line of error. The uneven-step test records inside this process, with
// a driver that changes the step every frame, and builds the expected summary itself before the
// program replays the file.
Result Strikebar(const testsupport::TempFolder& tmp, const std::string& flags, const std::string& dataDir) {
  return test::RunStrikebar(tmp, flags, dataDir);
}

// One case per seed, so that the runs spread over the test runner's cores.
class ReplayRunSeed : public ::testing::TestWithParam<const char*> {};

// The replay is given no seed, scene, autoplay or frame count, so all of these have to come from
// the recorded file. The outputs are compared as text, so one differing digit in a time or score
// fails the test.
TEST_P(ReplayRunSeed, HeadlessAutoplayRunsReplayToTheSameSummary) {
  testsupport::TempFolder tmp;
  const std::string seed = GetParam();
  std::string file = tmp.File("run" + seed + ".jsonl");
  Result recorded = Strikebar(tmp, "--headless --scene 1 --autoplay=0.6 --frames 5000 --summary json --seed " + seed +
                                       " --record " + file, "rec" + seed);
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  Result replayed = Strikebar(tmp, "--headless --summary json --replay " + file, "rep" + seed);
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, recorded.out);
  // It really played: a summary of an idle run would match too.
  EXPECT_GT(nlohmann::json::parse(recorded.out)["maxScore"].get<int>(), 0);
}

// The function names each case after its seed, for example Seed4, so a failing seed can be seen
// and run by name.
INSTANTIATE_TEST_SUITE_P(ReplayRun, ReplayRunSeed, ::testing::Values("1", "4", "11"),
                         [](const auto& info) { return std::string("Seed") + info.param; });

TEST(ReplayRun, ARunWithoutASeedWritesTheOneItDrewAndLeavesProgressAlone) {
  testsupport::TempFolder tmp;
  std::string file = tmp.File("run.jsonl");
  Result recorded = Strikebar(tmp, "--headless --scene 1 --autoplay=0.7 --frames 3000 --summary json --record " + file, "rec");
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  std::ifstream in(file);
  std::string header;
  std::getline(in, header);
  // The JSON library reads whole numbers without a sign as unsigned. A missing seed would give
  // null here and fail the check.
  EXPECT_TRUE(nlohmann::json::parse(header)["seed"].is_number_unsigned()) << header;
  // Replayed twice on the same data folder: the replay runs on the recorded progress in
  // memory, so neither replay changes the folder's store or sees the other's coins.
  for (int i = 0; i < 2; ++i) {
    Result replayed = Strikebar(tmp, "--headless --summary json --replay " + file, "rep");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out) << "replay " << i;
  }
  // Both replays used the folder rep, so one look after the loop covers the two of them.
  EXPECT_EQ(testsupport::TempFolder::Read(tmp.File("rep/prefs")), "");
}

TEST(ReplayRun, UnusableFilesAreOneLineAndStatusTwo) {
  testsupport::TempFolder tmp;
  std::ofstream(tmp.File("old.jsonl")) << R"({"format":"strikebar-replay","version":0})" << "\n";
  std::ofstream(tmp.File("cut.jsonl")) << R"({"format":"strikebar-replay","version":1,"seed":1,"scene":"1",)"
                                       << "\n";
  // A header as the recorder writes it, with one field replaced.
  auto header = [](const std::string& field, const std::string& value) {
    // The ordered type keeps the fields in the order written here when the header is dumped; the
    // plain type would sort them by name.
    nlohmann::ordered_json h = nlohmann::ordered_json::parse(
        R"({"format":"strikebar-replay","version":1,"seed":9,"scene":"1","window":[320,200],"clock":1767225600,)"
        R"("utcOffset":0,"step":0.016666668,"devKeys":false,"prefs":{},"settings":{}})");
    // The value is parsed as JSON text, so a caller has to bring the quotes of a string along, as
    // in R\"(\"999\")\".
    h[field] = nlohmann::ordered_json::parse(value);
    return h.dump() + "\n";
  };
  std::ofstream(tmp.File("outside.jsonl")) << header("scene", R"("../../../../../../tmp/evil")");
  std::ofstream(tmp.File("scene999.jsonl")) << header("scene", R"("999")");
  std::ofstream(tmp.File("clock.jsonl")) << header("clock", "9223372036854775807");
  std::ofstream(tmp.File("window.jsonl")) << header("window", "[100000,100000]");
  std::ofstream(tmp.File("forever.jsonl")) << header("scene", R"("1")") << R"({"f":9223372036854775807,"e":"end"})";
  // Opening a FIFO for reading normally waits for a writer, and there is none. The program has to
  // look at the kind of file first, or this test would hang.
  ASSERT_EQ(::mkfifo(tmp.File("fifo.jsonl").c_str(), 0600), 0);
  std::filesystem::create_directory(tmp.File("folder.jsonl"));
  {  // a sparse file past the size limit: refused before anything of it is read
    std::ofstream big(tmp.File("big.jsonl"));
    big.close();
    // 1 shifted by 30 is 1073741824, the byte count the expected message quotes. Growing an empty
    // file this way normally takes up no real disk space.
    std::filesystem::resize_file(tmp.File("big.jsonl"), uintmax_t{1} << 30);
  }
  struct Case { std::string file, says; } cases[] = {
      {tmp.File("none.jsonl"), tmp.File("none.jsonl") + ": cannot be read"},
      {tmp.File("old.jsonl"), tmp.File("old.jsonl") + ":1: made by another version"},
      {tmp.File("cut.jsonl"), tmp.File("cut.jsonl") + ":1: not a JSON object"},
      {tmp.File("fifo.jsonl"), tmp.File("fifo.jsonl") + ": cannot be used: it is a FIFO"},
      {tmp.File("folder.jsonl"), tmp.File("folder.jsonl") + ": cannot be used: it is a folder"},
      {"/dev/zero", "/dev/zero: cannot be used: it is a device"},
      {tmp.File("big.jsonl"), tmp.File("big.jsonl") + ": cannot be used: it is 1073741824 bytes, larger than"},
      {tmp.File("outside.jsonl"), tmp.File("outside.jsonl") + ":1: \"scene\": expected a build index or the name"},
      {tmp.File("scene999.jsonl"), tmp.File("scene999.jsonl") + ":1: \"scene\": no scene with build index"},
      {tmp.File("clock.jsonl"), tmp.File("clock.jsonl") + ":1: \"clock\" must be seconds from 0"},
      {tmp.File("window.jsonl"), tmp.File("window.jsonl") + ":1: \"window\" must be [width, height]"},
      {tmp.File("forever.jsonl"), tmp.File("forever.jsonl") + ":2: frame 9223372036854775807 is past the last"}};
  for (const Case& c : cases) {
    Result r = Strikebar(tmp, "--headless --summary json --replay " + c.file, "data");
    EXPECT_EQ(r.status, 2) << c.file;
    EXPECT_EQ(r.out, "") << c.file;
    // rfind with position 0 can match only at the beginning, so the error has to start with this
    // text.
    EXPECT_EQ(r.err.rfind("--replay: " + c.says, 0), 0u) << r.err;
    // Exactly one line break: the refusal is a single line with nothing printed around it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// A window's frames: measured steps that differ from frame to frame, through the driver's own
// step, as the window driver does.
class UnevenDriver : public FrameDriver {
 public:
  void Step(World& world, bool) override {
    // No two neighbours are equal, also where the list wraps from 0.0171 to 1/60, so the step
    // changes on every frame.
    static constexpr float STEPS[] = {1.0f / 60, 1.0f / 144, 0.031f, 1.0f / 20, 0.0123f, 1.0f / 75, 0.0171f};
    // The index goes on counting and is reduced by the remainder: the eighth call has i_ at 7 and
    // takes the first step again.
    world.Step(StepOr(STEPS[i_++ % std::size(STEPS)]));
  }
  bool Screenshot(World&, const std::string&) override { return false; }

 private:
  size_t i_ = 0;
};

TEST(ReplayRun, UnevenFrameStepsReplayHeadlessToTheSameSummary) {
  testsupport::TempFolder tmp;
  std::string file = tmp.File("window.jsonl");
  Settings settings;
  settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
  // Makes a local object the settings in use for the whole process, so it has to be taken back
  // with nullptr before this function returns.
  Settings::Use(&settings);
  // The match counters are shared by the process, and anything an earlier test left there would
  // end up in the expected summary.
  game::MatchStats::Reset();
  const uint64_t seed = 5;
  const int64_t clockStart = 1767225600;
  nlohmann::json expected;
  {
    test::TestWorld tw(seed);
    World* w = &tw.World();
    // Wall time follows the world's own time, not the computer's clock. When realNow is 10.7, the
    // clock gives clockStart + 10.
    Clock::SetSource([w] { return clockStart + static_cast<int64_t>(w->GetTime().realNow); }, 0);
    AppOptions o;
    o.scene = "1";
    o.autoplay = 0.6f;
    game::InstallServicesHook(tw.World());
    tw.World().AddSystem<game::AutoPlayer>(*o.autoplay, seed);
    std::ofstream out(file);
    // The header is taken before the match begins, so it holds the progress and settings the run
    // starts from. The seed is the one also given to the world and the autoplayer.
    InputRecorder recorder(out, RecordingHeader(o, seed, false, clockStart, 0, settings, tw.Prefs()));
    // Attached before the scene loads and the first frame runs, so no input can come ahead of the
    // recorder.
    recorder.Attach(tw.World(), tw.Input());
    tw.LoadScene("match");
    UnevenDriver driver;
    RunFrames(tw.World(), driver, {4000, "", -1, &recorder, nullptr, nullptr});
    recorder.Finish(tw.World());
    tw.World().ApplicationQuit();
    // The program's summary line, built the same way.
    expected["frames"] = tw.World().GetTime().frame;
    expected["gameTime"] = tw.World().GetTime().now;
    expected["scene"] = SceneManager::ActiveSceneIndex();
    expected["bestScore"] = Prefs::GetInt("HiScore");
    expected["storedCoins"] = Prefs::GetInt("Coin");
    expected["saved"] = true;  // the replay's store lives in memory, so its saves never fail
    game::FillSummary(expected);
  }
  Settings::Use(nullptr);
  // The quit state outlives the world of this test, so it is cleared for the tests that follow in
  // the same process.
  Application::ResetQuit();
  EXPECT_GT(expected["maxScore"].get<int>(), 0);
  // The recording's output stream belonged to the block above and was closed at its end, so the
  // program finds the complete file.
  Result replayed = Strikebar(tmp, "--headless --summary json --replay " + file, "rep");
  ASSERT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, expected.dump() + "\n");
}

}  // namespace
