// A new player's way through the tutorial, recorded as the program records a run: from the
// menu's Tutorial button through a missed and a landed strike, a wrong and the right taps on the
// row, to the closing panel and back to the menu. The journey is played afresh every run, so
// the recording follows the game as it changes; the built program must replay it to the same
// summary, twice over.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdmobManager.h"
#include "common/MatchStats.h"
#include "defend/ArrowScript.h"
#include "GameRegistry.h"
#include "platform/ads/AdSystem.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplaySetup.h"
#include "platform/core/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/TempFolder.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "platform/ui/UiRect.h"
#include "support/ProgramRun.h"
#include "support/TestWorld.h"
#include "tutorial/HowToAttackPanel.h"
#include "tutorial/MoveListControllerTotorial.h"
#include "tutorial/StatusbarTutorial.h"

using namespace platform;

namespace {

constexpr int64_t CLOCK_START = 1767225600;  // 2026-01-01T00:00:00Z
constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr uint64_t SEEDS[] = {9, 2, 31, 1000};

// The program's headless run, frame by frame: its driver, its frame loop and its recorder.
class RecordedRun {
 public:
  RecordedRun(std::ostream& out, const Settings& settings, uint64_t seed)
      : tw_(seed), recorder_(out, Header(settings, tw_.Prefs(), seed)), driver_(WIDTH, HEIGHT) {
    // Recorded runs read the calendar clock from game frames, in milliseconds.
    platform::World* w = &tw_.World();
    Clock::SetSourceMillis(
        [w] { return CLOCK_START * 1000 + static_cast<int64_t>(w->GetTime().realNow * 1000.0); }, 0);
    game::InstallServicesHook(tw_.World());
    recorder_.Attach(tw_.World(), tw_.Input());
    tw_.World().GetSystem<SceneManager>()->LoadNow(tw_.World(), SceneManager::BuildScenes().at(0));
  }

  void Frames(int n = 1) {
    int64_t last = static_cast<int64_t>(tw_.World().GetTime().frame) + n;
    RunFrames(tw_.World(), driver_, {last, "", -1, &recorder_, nullptr, nullptr});
  }
  // Steps until `done` holds; false if it never does within the time.
  template <class F>
  bool Until(F done, float seconds = 10) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames();
    }
    return done();
  }

  // By path from a root object of the scene on screen, hidden objects included.
  SceneObject* Find(const std::string& path) {
    size_t slash = path.find('/');
    for (SceneObject* root : tw_.World().Roots()) {
      if (root->IsDestroyed() || root->name != path.substr(0, slash)) continue;
      if (slash == std::string::npos) return root;
      if (SceneObject* o = root->FindChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
  }
  bool Shown(const std::string& path) {
    SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  bool WaitFor(const std::string& path, float seconds = 10) {
    return Until([&] { return Shown(path); }, seconds);
  }
  // A mouse click on the middle of a widget: down in one frame, up in the next.
  bool Click(const std::string& path) {
    SceneObject* o = Find(path);
    UiRect* r = o && o->ActiveInHierarchy() ? o->GetComponent<UiRect>() : nullptr;
    if (!r) return false;
    Vec2 at = r->ScreenRect().Center();
    tw_.Input().PointerPressed(at);
    Frames();
    tw_.Input().PointerReleased(at);
    Frames();
    return true;
  }
  // A finger in the world's part of the screen, on the given share of its width.
  void TapWorld(float xFraction) {
    tw_.Tap({xFraction * WIDTH, 200});
    Frames();
  }
  void PressBack() { tw_.PressKey(Key::Back); }

  // Ends the run as the program does, and builds its summary line.
  nlohmann::json Finish() {
    recorder_.Finish(tw_.World());
    tw_.World().ApplicationQuit();
    nlohmann::json s;
    s["frames"] = tw_.World().GetTime().frame;
    s["gameTime"] = tw_.World().GetTime().now;
    s["scene"] = SceneManager::ActiveSceneIndex();
    s["saved"] = Prefs::Current().LastSaveReachedDisk();
    game::FillSummary(s);
    return s;
  }

  test::TestWorld& World() { return tw_; }

 private:
  static ReplayHeader Header(const Settings& settings, const PreferenceStore& store, uint64_t seed) {
    AppOptions o;
    o.headless = true;
    o.scene = "0";
    o.windowWidth = WIDTH;
    o.windowHeight = HEIGHT;
    return RecordingHeader(o, seed, settings.GetBool("devKeys", false), CLOCK_START, 0, settings, store);
  }

  test::TestWorld tw_;
  InputRecorder recorder_;
  HeadlessDriver driver_;
};

using Result = test::ProgramResult;

Result Strikebar(const testsupport::TempFolder& tmp, const std::string& flags, const std::string& dataDir) {
  return test::RunStrikebar(tmp, flags, dataDir);
}

// The program's log file from the first line after its start-up, as messages without their
// level's prefix: what a world's own log holds.
std::vector<std::string> LogAfterStartUp(const std::string& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  bool started = false;
  for (std::string line; std::getline(in, line);) {
    if (!started) {
      started = line.starts_with("game data from ");
      continue;
    }
    for (const char* prefix : {"warning: ", "error: "})
      if (line.starts_with(prefix)) line.erase(0, std::string(prefix).size());
    lines.push_back(line);
  }
  return lines;
}

float Side(const std::string& direction) { return direction == "right" ? 0.75f : 0.25f; }

// The journey itself, checking at each step that the game answered as a player expects.
void PlayTheTutorial(RecordedRun& run) {
  run.Frames(60);
  ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
  ASSERT_TRUE(run.Click("Canvas/BtnGroup/TutorialButton"));
  ASSERT_TRUE(run.Until([] { return SceneManager::ActiveSceneIndex() == 2; }, 1));

  // The attack: a tap beside the zone, the explanation again, then a tap on it.
  ASSERT_TRUE(run.WaitFor("Canvas/HowToAttackPanel"));
  ASSERT_TRUE(run.Click("Canvas/HowToAttackPanel/Card/OKButton"));
  auto bar = [] { return game::StatusbarTutorial::instance.Get(); };
  ASSERT_TRUE(run.Until([&] { return bar() && bar()->canTap && !bar()->CheckTapResult(); }));
  run.TapWorld(0.5f);
  ASSERT_TRUE(run.World().LogContains("Try again"));
  ASSERT_TRUE(run.WaitFor("Canvas/HowToAttackPanel", 3));
  ASSERT_EQ(game::HowToAttackPanel::instance->state, game::HowToAttackPanel::STATE_ATTACK_MISS);
  run.Frames(30);  // a moment to read it
  ASSERT_TRUE(run.Click("Canvas/HowToAttackPanel/Card/OKButton"));
  ASSERT_TRUE(run.Until([&] { return bar()->canTap && bar()->CheckTapResult(); }));
  run.TapWorld(0.5f);
  ASSERT_TRUE(run.World().LogContains("GOod"));

  // The defend: a tap on the wrong side is not taken, then the right side for every arrow.
  ASSERT_TRUE(run.WaitFor("Canvas/NextPanel"));
  ASSERT_TRUE(run.Click("Canvas/NextPanel/Card/NextButton"));
  ASSERT_TRUE(run.Shown("Canvas/HowToDefendPanel"));
  run.Frames(30);
  ASSERT_TRUE(run.Click("Canvas/HowToDefendPanel/Card/OKButton"));
  run.Frames();
  SceneObject* moveList = run.Find("MoveList");
  ASSERT_NE(moveList, nullptr);
  auto* row = moveList->GetComponent<game::MoveListControllerTotorial>();
  ASSERT_TRUE(row && row->canPress && row->numArrow >= 2);
  auto current = [&] { return row->arrows[static_cast<size_t>(row->currentStep)].Get()->currentDirection; };
  run.TapWorld(Side(current() == "right" ? "left" : "right"));
  ASSERT_EQ(row->currentStep, 0) << "a wrong tap is ignored";
  while (row->currentStep < row->numArrow) {
    int before = row->currentStep;
    run.Frames(10);
    run.TapWorld(Side(current()));
    ASSERT_EQ(row->currentStep, before + 1);
  }

  // The closing panel, Finish, the full-screen ad closed with Back, the menu.
  ASSERT_TRUE(run.WaitFor("Canvas/FinishPanel", 5));
  // Lingering here until a full-screen ad is due puts its closing in the recording too.
  const double due = game::AdmobManager::PACING_MS / 1000 + 1;
  ASSERT_TRUE(run.Until([&] { return run.World().World().GetTime().realNow > due; }, static_cast<float>(due)));
  ASSERT_TRUE(run.Click("Canvas/FinishPanel/Card/FinishButton"));
  bool adShown = false;
  ASSERT_TRUE(run.Until([&] {
    if (AdSystem::Current()->Overlay()) {
      adShown = true;
      run.PressBack();
    }
    return SceneManager::ActiveSceneIndex() == 0;
  }));
  EXPECT_TRUE(adShown) << "the way out passes the ad check with an ad due";
  run.Frames(60);
}

// Records the journey on this seed into `file`; the program's summary line and the world's log.
struct Recorded {
  nlohmann::json summary;
  std::vector<std::string> log;
};
Recorded RecordJourney(const std::string& file, uint64_t seed) {
  Settings settings;
  settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
  Settings::Use(&settings);
  game::MatchStats::Reset();
  Recorded r;
  {
    std::ofstream out(file);
    RecordedRun run(out, settings, seed);
    PlayTheTutorial(run);
    r.summary = run.Finish();
    r.log = Log::Lines();
  }
  Settings::Use(nullptr);
  Application::ResetQuit();
  return r;
}

// The seed changes the marker's path and the bar's rounds, so the taps land on other frames.
// One case per seed, so that the runner spreads them over its cores.
class TutorialJourneySeed : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TutorialJourneySeed, RecordedFromTheMenuAndBackReplaysToTheSameSummary) {
  testsupport::TempFolder tmp;
  const uint64_t seed = GetParam();
  std::string file = tmp.File("tutorial" + std::to_string(seed) + ".jsonl");
  Recorded recorded = RecordJourney(file, seed);
  if (HasFatalFailure()) return;
  ASSERT_EQ(recorded.summary["scene"], 0);
  std::string first;
  for (const std::string dataDir : {"rep1-", "rep2-"}) {
    std::string folder = dataDir + std::to_string(seed);
    Result replayed = Strikebar(tmp, "--headless --summary json --replay " + file, folder);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.summary.dump() + "\n") << folder;
    if (first.empty()) first = replayed.out;
    EXPECT_EQ(replayed.out, first) << folder;
    // The replay took the same way, not only ended alike: its log tells the same story.
    EXPECT_EQ(LogAfterStartUp(tmp.File(folder + "/strikebar.log")), recorded.log) << folder;
  }
  // A copy of the first seed's file for a look with --replay and --screenshot.
  if (const char* keep = std::getenv("STRIKEBAR_KEEP_JOURNEY"); keep && *keep && seed == SEEDS[0])
    std::ofstream(keep) << testsupport::TempFolder::Read(file);
}

INSTANTIATE_TEST_SUITE_P(TutorialJourney, TutorialJourneySeed, ::testing::ValuesIn(SEEDS),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
