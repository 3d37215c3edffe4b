// Flags mean what they say: a value out of range is refused in one line naming the flag, with
// exit status 2, and --autoplay alone plays at its documented rate.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/app/FlagValues.h"
#include "platform/prefs/TempFolder.h"

using testsupport::TempFolder;

namespace {

struct RunOutcome {
  int status = -1;
  std::string out, err;
};

RunOutcome RunProgram(const std::string& flags) {
  TempFolder dir;
  std::string cmd = std::string(STRIKEBAR_BINARY) + " --headless --data-dir " + dir.Path() + " " + flags + " >" +
                    dir.File("out.txt") + " 2>" + dir.File("err.txt");
  int status = std::system(cmd.c_str());
  RunOutcome o;
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  o.out = TempFolder::Read(dir.File("out.txt"));
  o.err = TempFolder::Read(dir.File("err.txt"));
  return o;
}

TEST(CommandLine, RefusedValuesNameTheirFlagAndExitTwo) {
  struct Case {
    const char* flags;
    const char* flag;
  } cases[] = {
      {"--autoplay=nan", "--autoplay"},
      {"--autoplay=1.01", "--autoplay"},
      {"--autoplay=-0.5", "--autoplay"},
      {"--autoplay=0.5x", "--autoplay"},
      {"--seed 18446744073709551616", "--seed"},
      {"--seed -1", "--seed"},
      {"--seed 1e3", "--seed"},
      {"--window 99999x99999", "--window"},
      {"--window 20000x20000", "--window"},
      {"--window 8193x720", "--window"},
      {"--window 1280x0", "--window"},
      {"--window 1280", "--window"},
      {"--scene 3", "--scene"},
      {"--scene 99999999999", "--scene"},
      {"--scene ../scenes/menu", "--scene"},
      {"--scene scenes/menu", "--scene"},
      {"--scene ..", "--scene"},
      {"--scene nothere", "--scene"},
      {"--frames -5", "--frames"},
      {"--summary xml", "--summary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    RunOutcome o = RunProgram(std::string("--frames 2 ") + c.flags);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_NE(o.err.find(c.flag), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

TEST(CommandLine, FrameCountsAreRefusedInWordsThatSayWhatIsAccepted) {
  for (const char* flags : {"--frames 1e3", "--frames -5", "--frames 9223372036854775808", "--frames 1000000001",
                            "--frames 2x", "--at-frame -1", "--at-frame 9223372036854775808"}) {
    SCOPED_TRACE(flags);
    RunOutcome o = RunProgram(flags);
    EXPECT_EQ(o.status, 2) << o.err;
    std::string flag = std::string(flags).substr(0, std::string(flags).find(' '));
    EXPECT_EQ(o.err.rfind("strikebar: " + flag + ": expected a whole number of frames from 0 to 1000000000", 0), 0u)
        << o.err;
    EXPECT_LT(o.err.size(), 200u) << o.err;
  }
}

TEST(CommandLine, AcceptedValuesRun) {
  for (const char* flags : {"--seed 18446744073709551615", "--seed 0", "--window 8192x8192", "--window 1x1",
                            "--scene 2", "--scene showcase", "--autoplay=0", "--autoplay=1"}) {
    SCOPED_TRACE(flags);
    RunOutcome o = RunProgram(std::string("--frames 2 ") + flags);
    EXPECT_EQ(o.status, 0) << o.err;
  }
}

TEST(CommandLine, AutoplayWithoutAValuePlaysAtTheDocumentedRate) {
  std::string problem;
  EXPECT_EQ(platform::ParseHitRate("", problem), platform::DEFAULT_HIT_RATE);
  const char* run = "--scene 1 --seed 7 --frames 3000 --summary json ";
  RunOutcome bare = RunProgram(std::string(run) + "--autoplay");
  RunOutcome given = RunProgram(std::string(run) + "--autoplay=0.8");
  ASSERT_EQ(bare.status, 0) << bare.err;
  EXPECT_EQ(bare.out, given.out);
  EXPECT_EQ(bare.out.find("\"maxScore\":0,"), std::string::npos) << "a rate of 0 never hits: " << bare.out;
}

}  // namespace
