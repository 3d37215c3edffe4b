// The new player's first visit to the menu, recorded afresh every run through the program's own
// recorder on a world set up as the program sets up a recorded run, then replayed by the built
// program: the replay ends as the recorded run did, every time, and the progress reached disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>

#include "common/MatchStats.h"
#include "fighters/PlayerControler.h"
#include "GameRegistry.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/replay/HttpRecording.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplaySetup.h"
#include "platform/http/ProcessHttpClient.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/DiskWorld.h"
#include "support/LocalHttpServer.h"
#include "support/ProgramRun.h"

using namespace platform;

namespace {

// The seed, and the calendar's start: a morning, a local midnight the journey crosses just after
// the claim, and a time zone west of UTC.
struct JourneyStart {
  uint64_t seed;
  int64_t clockStart;
  int utcOffset;
};
void PrintTo(const JourneyStart& s, std::ostream* os) {
  *os << "seed " << s.seed << ", clock " << s.clockStart << ", UTC offset " << s.utcOffset;
}

// The shipped settings, with the probe asking a local page that carries the marker: in effect
// before the world exists, because its systems read them as they start.
struct ShippedSettings {
  Settings settings;
  explicit ShippedSettings(test::LocalHttpServer& probePage) {
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    probePage.Route("/probe", 200, "<!doctype html><title>" + settings.GetString("probeMarker") + "</title>");
    settings.Set("probeUrl", probePage.Url("/probe"));
    Settings::Use(&settings);
  }
  ~ShippedSettings() { Settings::Use(nullptr); }
};

struct RecordedMenuJourney : ::testing::TestWithParam<JourneyStart> {
  test::LocalHttpServer probePage;
  ShippedSettings shipped{probePage};
  test::DiskWorld disk{GetParam().seed};
  testsupport::TempFolder folder;
  std::string file = folder.File("journey.jsonl");
  std::ofstream out;
  std::optional<InputRecorder> recorder;
  std::unique_ptr<HttpClient> http;
  std::optional<ScopedProcessHttpClient> httpInUse;

  World& W() { return disk.World().World(); }

  // As the program starts a recorded run of the menu: its seed, the calendar clock read from
  // frames, the services hook, the recorder and the network's answers through it, the scene by name.
  void Start() {
    game::MatchStats::Reset();  // the world was seeded before its systems started, as the program's is
    ReadClockFromFrames(W(), GetParam().clockStart, GetParam().utcOffset);
    game::InstallServicesHook(W());
    AppOptions o;
    o.scene = "0";
    out.open(file, std::ios::binary | std::ios::trunc);
    const JourneyStart& p = GetParam();
    recorder.emplace(out, RecordingHeader(o, p.seed, false, p.clockStart, p.utcOffset, shipped.settings,
                                          disk.World().Prefs()));
    recorder->Attach(W(), disk.World().Input());
    http = RunHttpClient(&*recorder, nullptr);
    httpInUse.emplace(*http);
    W().GetSystem<SceneManager>()->LoadNow(W(), SceneManager::BuildScenes().at(0));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      W().Step(HeadlessDriver::HEADLESS_STEP);
      recorder->EndFrame(W());
    }
  }
  void Finish() {
    recorder->Finish(W());
    httpInUse.reset();
    W().ApplicationQuit();
  }

  SceneObject* Find(const std::string& path) {
    size_t slash = path.find('/');
    for (SceneObject* root : W().Roots()) {
      if (root->name != path.substr(0, slash) || root->IsDestroyed()) continue;
      if (SceneObject* o = root->FindChild(path.substr(slash + 1))) return o;
    }
    ADD_FAILURE() << "no object " << path;
    return nullptr;
  }
  std::string TextOf(const std::string& path) {
    SceneObject* o = Find(path);
    auto* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "(no text)";
  }
  bool Shown(const std::string& path) {
    SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  // A finger down and up on the middle of the widget, then frames enough for what it started.
  void TapOn(const std::string& path) {
    SceneObject* o = Find(path);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << path << " is not on screen";
    auto* r = o->GetComponent<UiRect>();
    ASSERT_NE(r, nullptr) << path;
    Vec2 at = r->ScreenRect().Center();
    disk.World().Input().PointerPressed(at);
    disk.World().Input().PointerReleased(at);
    Frames(3);
  }
  static int32_t Coins() { return Prefs::GetInt("Coin"); }
};

TEST_P(RecordedMenuJourney, ReplaysToTheSameSummaryEveryTimeAndLeavesTheProgressOnDisk) {
  Start();
  Frames(60);
  ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
  EXPECT_EQ(Coins(), 0);

  TapOn("Canvas/BtnGroup/DailyButton");
  ASSERT_TRUE(Shown("Canvas/DailyRewardPanel"));
  TapOn("Canvas/DailyRewardPanel/Card/Days/Day1");
  EXPECT_EQ(Coins(), 30);
  TapOn("Canvas/ReceivePanel/Card/OkButton");

  TapOn("Canvas/BtnGroup/FreeCoinsButton");
  ASSERT_TRUE(Shown("Canvas/FreeCoinPanel"));
  TapOn("Canvas/FreeCoinPanel/Card/Gift/Button");  // +200
  TapOn("Canvas/FreeCoinPanel/Card/Like/Button");  // +100
  EXPECT_EQ(Coins(), 330);
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");

  TapOn("Canvas/BtnGroup/RosterButton");
  ASSERT_TRUE(Shown("Canvas/SelectCharPanel"));
  TapOn("Canvas/SelectCharPanel/Card/Grid/Char3");  // buys it
  EXPECT_EQ(Coins(), 30);
  TapOn("Canvas/SelectCharPanel/Card/Grid/Char3");  // selects it
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), 3);
  TapOn("Canvas/SelectCharPanel/CloseButton");

  TapOn("Canvas/BtnGroup/PlayButton");
  ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
  Frames(120);
  ASSERT_TRUE(game::PlayerControler::instance);
  EXPECT_EQ(game::PlayerControler::instance->GetObject().name, "Zane");
  TapOn("Canvas/PauseButton");
  TapOn("Canvas/PausePanel/Card/QuitButton");
  ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
  Frames(30);
  EXPECT_EQ(TextOf("Canvas/Coins/Value"), "30");
  Finish();
  std::string expected = test::SummaryLine(W());
  EXPECT_TRUE(disk.World().Prefs().LastSaveReachedDisk());
  EXPECT_EQ(nlohmann::json::parse(expected)["storedCoins"], 30) << expected;

  // The daily reward asked the probe, and its answer is in the file.
  EXPECT_GE(probePage.Hits("/probe"), 1);
  std::string recorded = testsupport::TempFolder::Read(file);
  EXPECT_NE(recorded.find(R"("e":"http","url":")" + probePage.Url("/probe") + R"(","ok":true,"status":200)"),
            std::string::npos)
      << recorded;

  // With STRIKEBAR_DOCS_DIR set, the recording is kept there, to be replayed and looked at.
  if (const char* dir = std::getenv("STRIKEBAR_DOCS_DIR"); dir && *dir)
    std::ofstream(std::string(dir) + "/menu-journey-" + std::to_string(GetParam().seed) + ".jsonl",
                  std::ios::binary) << recorded;

  EXPECT_EQ(disk.OnDisk("3"), 1);
  EXPECT_EQ(disk.OnDisk("indexPlayer"), 3);
  EXPECT_EQ(disk.OnDisk("Coin"), 30);

  // The replays answer from the file: the page is never asked again.
  int asked = probePage.Hits("/probe");
  for (int i = 0; i < 2; ++i) {
    test::ProgramResult replayed = test::RunStrikebar(folder, "--headless --summary json --replay " + file, "rep");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, expected) << "replay " << i;
  }
  EXPECT_EQ(probePage.Hits("/probe"), asked);
}

INSTANTIATE_TEST_SUITE_P(Starts, RecordedMenuJourney,
                         ::testing::Values(JourneyStart{11, 1767261600, 3600},    // 2026-01-01 11:00 local
                                           JourneyStart{29, 1772319597, 3600},    // 2026-02-28 23:59:57 local
                                           JourneyStart{4242, 1781496000, -18000}),  // 2026-06-14 23:00 local
                         [](const ::testing::TestParamInfo<JourneyStart>& i) {
                           return "seed" + std::to_string(i.param.seed);
                         });

}  // namespace
