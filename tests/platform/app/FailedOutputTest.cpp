// What a run was asked to write and could not: a recording onto a full disk, a screenshot into a
// folder that is not there. The run says so once and ends with a failure status; the player's
// progress is kept as on any other run.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/TempFolder.h"
#include "support/ProgramRun.h"

namespace {

TEST(FailedOutput, ARecordingThatCannotBeWrittenSaysSoOnceAndFails) {
  testsupport::TempFolder tmp;
  auto r = test::RunStrikebar(tmp, "--headless --scene 1 --autoplay=0.9 --seed 3 --frames 1200 --summary json "
                                   "--record /dev/full", "data");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("--record: cannot write /dev/full: "), std::string::npos) << r.err;
  auto summary = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << r.out;
  EXPECT_EQ(summary.value("recorded", true), false) << r.out;
  EXPECT_EQ(summary.value("saved", false), true) << r.out;
  platform::PreferenceStore kept(tmp.File("data/prefs"));
  kept.Load();
  EXPECT_EQ(kept.GetInt("Coin"), summary.value("storedCoins", -1));
  EXPECT_TRUE(kept.HasKey("HiScore"));
}

TEST(FailedOutput, AScreenshotThatIsNotWrittenFailsTheRun) {
  testsupport::TempFolder tmp;
  auto r = test::RunStrikebar(tmp, "--headless --scene 1 --frames 3 --screenshot " + tmp.File("no/such/folder/shot.png"),
                              "data");
  EXPECT_EQ(r.status, 1) << r.err;
  auto ok = test::RunStrikebar(tmp, "--headless --scene 1 --frames 3 --screenshot " + tmp.File("shot.png"), "data");
  EXPECT_EQ(ok.status, 0) << ok.err;
}

}  // namespace
