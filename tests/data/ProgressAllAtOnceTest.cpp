// Each game operation that changes several keys of the player's progress reaches the disk all at
// once. Every operation runs with the game killed at each of its saves in turn (the saves from
// there on never reach the disk); the file then reads as before the operation or after it,
// never in between (coins paid and the day not claimed would pay the reward again).
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <string>

#include "data/DailyRewardSystem.h"
#include "match/MatchFixture.h"
#include "menu/CharButton.h"
#include "menu/CharSelectionControler.h"
#include "menu/FreeCoinPanel.h"
#include "menu/MenuWorld.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/TempFolder.h"

namespace {

using Values = std::map<std::string, int32_t>;

// Kill points 0 .. 6: past the claim's five saves of old, and enough to fall between the first
// saves of every other operation; a point past an operation's last save is the whole operation.
constexpr int KILL_POINTS = 7;

// Before the world, so the world's store can name a file in it.
struct PrefsFolder {
  testsupport::TempFolder folder;
  std::string File() const { return folder.File("prefs"); }
  // The keys of `want` as a restarted game reads them (0 for a key the file lacks).
  Values OnDisk(const Values& want) const {
    platform::PreferenceStore reopened(File());
    reopened.Load();
    Values got;
    for (const auto& [key, value] : want) got[key] = reopened.GetInt(key);
    return got;
  }
};

std::string Show(const Values& values) {
  std::string text;
  for (const auto& [key, value] : values) text += " " + key + "=" + std::to_string(value);
  return text;
}

template <class World>
struct Operation {
  const char* name;
  std::function<void(World&)> prepare;  // brings the game to where the operation starts
  std::function<void(World&)> act;
  Values before, after;
};

template <class World>
void RunKilledAt(World& w, const Operation<World>& op, int killAt) {
  SCOPED_TRACE(std::string(op.name) + ", killed at save " + std::to_string(killAt));
  op.prepare(w);
  ASSERT_EQ(w.OnDisk(op.before), op.before) << "not the starting point the table assumes";
  platform::AtomicFile::InjectWriteError(EIO, killAt);
  op.act(w);
  platform::AtomicFile::InjectWriteError(0);
  Values got = w.OnDisk(op.after);
  EXPECT_TRUE(got == op.before || got == op.after)
      << "in between:" << Show(got) << "\nbefore:" << Show(op.before) << "\nafter:" << Show(op.after);
}

// ---------------------------------------------------------------- the menu's operations

struct KilledInMenu : PrefsFolder, test::MenuWorld, ::testing::WithParamInterface<std::tuple<int, int>> {
  KilledInMenu() : MenuWorld(File()) {}
  ~KilledInMenu() override { platform::AtomicFile::InjectWriteError(0); }
};

const Operation<KilledInMenu> MENU_OPERATIONS[] = {
    {"daily claim", [](KilledInMenu& w) { w.OpenMenu(); },
     [](KilledInMenu&) { game::DailyRewardSystem::instance->ButtonRewardClick(1); },
     {{"Coin", 0}, {"currentDayReward", 1}, {"dailyReward", 1}, {"day", 1}, {"month", 1}, {"year", 1990}},
     {{"Coin", 30}, {"currentDayReward", 2}, {"dailyReward", 0}, {"day", 1}, {"month", 1}, {"year", 2026}}},
    {"buying a fighter",
     [](KilledInMenu& w) {
       w.OpenMenu();
       platform::Prefs::SetInt("Coin", 500);
       platform::Prefs::Save();
       w.TapOn("Canvas/BtnGroup/RosterButton");
     },
     [](KilledInMenu& w) { w.Get<game::CharButton>("Canvas/SelectCharPanel/Card/Grid/Char3")->Click(); },
     {{"Coin", 500}, {"3", 0}, {"indexPlayer", -1}},
     {{"Coin", 200}, {"3", 1}, {"indexPlayer", 3}}},
    {"unlock-all from the roster",
     [](KilledInMenu& w) {
       w.OpenMenu();
       w.TapOn("Canvas/BtnGroup/RosterButton");
     },
     [](KilledInMenu&) { game::CharSelectionControler::instance->UnlockAllChar(); },
     {{"3", 0}, {"4", 0}, {"20", 0}, {"indexPlayer", -1}},
     {{"3", 1}, {"4", 1}, {"20", 1}, {"indexPlayer", 20}}},
    {"the like's free coins", [](KilledInMenu& w) { w.OpenMenu(); },
     [](KilledInMenu& w) { w.Get<game::FreeCoinPanel>("Canvas/FreeCoinPanel")->LikeBtnClick(); },
     {{"Coin", 0}, {"like", 0}},
     {{"Coin", 100}, {"like", 1}}},
};

TEST_P(KilledInMenu, ProgressReadsAsBeforeOrAfter) {
  auto [op, killAt] = GetParam();
  RunKilledAt<KilledInMenu>(*this, MENU_OPERATIONS[op], killAt);
}

INSTANTIATE_TEST_SUITE_P(EveryOperationEverySave, KilledInMenu,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(MENU_OPERATIONS))),
                                            ::testing::Range(0, KILL_POINTS)));

// ---------------------------------------------------------------- a match's coins and best score

struct KilledInMatch : PrefsFolder, test::MatchTest, ::testing::WithParamInterface<std::tuple<int, int>> {
  KilledInMatch() : MatchTest(File()) {}
  ~KilledInMatch() override { platform::AtomicFile::InjectWriteError(0); }

  // A match that scored 12 and earned 9 coins, on a store with neither.
  void Play() {
    Boot();
    StartMatch();
    gc->score = 12;
    gc->IncreaseCoin(9);
  }
};

const Operation<KilledInMatch> MATCH_OPERATIONS[] = {
    {"window closed during play", [](KilledInMatch& w) { w.Play(); },
     [](KilledInMatch& w) { w.tw.World().ApplicationQuit(); },
     {{"Coin", 0}, {"HiScore", 0}}, {{"Coin", 9}, {"HiScore", 12}}},
    {"Quit from the pause panel", [](KilledInMatch& w) { w.Play(); w.gc->Pause(); },
     [](KilledInMatch& w) { w.gc->Quit(); },
     {{"Coin", 0}, {"HiScore", 0}}, {{"Coin", 9}, {"HiScore", 12}}},
    {"Replay during play", [](KilledInMatch& w) { w.Play(); },
     [](KilledInMatch& w) { w.gc->Replay(); },
     {{"Coin", 0}, {"HiScore", 0}}, {{"Coin", 9}, {"HiScore", 12}}},
    {"coins doubled by the video, then Quit",
     [](KilledInMatch& w) {
       w.Play();
       w.EndMatch();
       w.gc->RewardVideoBtnClick();
       w.gc->ClickYesToWatchVideo();
       w.tw.StepSeconds(6);
       w.tw.PressKey(platform::Key::Back);
       w.tw.Step(2);
     },
     [](KilledInMatch& w) { w.gc->Quit(); },
     {{"Coin", 0}, {"HiScore", 12}}, {{"Coin", 18}, {"HiScore", 12}}},
};

TEST_P(KilledInMatch, ProgressReadsAsBeforeOrAfter) {
  auto [op, killAt] = GetParam();
  RunKilledAt<KilledInMatch>(*this, MATCH_OPERATIONS[op], killAt);
}

INSTANTIATE_TEST_SUITE_P(EveryOperationEverySave, KilledInMatch,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(MATCH_OPERATIONS))),
                                            ::testing::Range(0, KILL_POINTS)));

}  // namespace
