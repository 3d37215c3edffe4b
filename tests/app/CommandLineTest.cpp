// Flags mean what they say: a value out of range is refused in one line naming the flag, with
// exit status 2, and --autoplay alone plays at its documented rate.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/app/FlagValues.h"
#include "platform/prefs/TempFolder.h"

using testsupport::TempFolder;

namespace {

struct RunOutcome {
  // Stays -1 only until RunProgram stores the exit status, which is never negative.
  int status = -1;
  std::string out, err;
};

// The flags pass through the shell unquoted and split at spaces, so "--seed -1" arrives as two
// arguments and "--autoplay=nan" as one. Each call has its own data folder, so no run sees what
// another stored.
RunOutcome RunProgram(const std::string& flags) {
  TempFolder dir;
  std::string cmd = std::string(STRIKEBAR_BINARY) + " --headless --data-dir " + dir.Path() + " " + flags + " >" +
                    dir.File("out.txt") + " 2>" + dir.File("err.txt");
  int status = std::system(cmd.c_str());
  RunOutcome o;
  // A run killed by a signal gives 128 plus the signal's number, which keeps a crash apart from a
  // refusal's 2.
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  o.out = TempFolder::Read(dir.File("out.txt"));
  o.err = TempFolder::Read(dir.File("err.txt"));
  return o;
}

TEST(CommandLine, RefusedValuesNameTheirFlagAndExitTwo) {
  // Several values sit just past a limit: 18446744073709551616 is 2^64, one more than the largest
  // seed, and 8193 is one more than the widest window.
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
    // The limit of two frames comes first, so a value accepted by mistake still ends soon. In the
    // "--frames -5" case the flag is given twice, and the bad second value must still be refused.
    RunOutcome o = RunProgram(std::string("--frames 2 ") + c.flags);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_NE(o.err.find(c.flag), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
  }
}

// A refused number says the accepted range in words a person reads at a glance: no long
// figures besides the value that was given.
TEST(CommandLine, NumbersAreRefusedInWordsThatSayWhatIsAccepted) {
  // 9223372036854775808 is 2^63, one past the signed 64-bit range, and 1000000001 is one past the
  // accepted billion; both must get the same wording as a plain typing error like 2x.
  struct Case {
    const char* flags;
    const char* says;
  } cases[] = {
      {"--frames 1e3", "a whole number of frames from 0 to one billion"},
      {"--frames -5", "a whole number of frames from 0 to one billion"},
      {"--frames=-1", "a whole number of frames from 0 to one billion"},
      {"--frames 9223372036854775808", "a whole number of frames from 0 to one billion"},
      {"--frames 1000000001", "a whole number of frames from 0 to one billion"},
      {"--frames 2x", "a whole number of frames from 0 to one billion"},
      {"--at-frame -1", "a whole number of frames from 0 to one billion"},
      {"--at-frame 9223372036854775808", "a whole number of frames from 0 to one billion"},
      {"--seed -1", "a whole number from 0 to 2^64 - 1"},
      {"--seed 18446744073709551616", "a whole number from 0 to 2^64 - 1"},
      {"--fps 0", "from 1 to 1000"},
      {"--fps 100000", "from 1 to 1000"},
      {"--autoplay=1e308", "from 0 to 1"},
      {"--window 99999x1", "from 1 to 8192"},
      {"--scene 99999999999", "(0 menu, 1 match, 2 tutorial)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    RunOutcome o = RunProgram(c.flags);
    EXPECT_EQ(o.status, 2) << o.err;
    // The flag's name ends at the first space or equals sign: "--autoplay=1e308" gives
    // "--autoplay".
    std::string flag = std::string(c.flags).substr(0, std::string(c.flags).find_first_of(" ="));
    // rfind with position 0 can match only at the start, so the message has to begin with the
    // program's name and the flag.
    EXPECT_EQ(o.err.rfind("strikebar: " + flag + ": ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    // The extra 1 skips the separator, so "--fps 100000" leaves "100000".
    std::string given = std::string(c.flags).substr(flag.size() + 1);
    std::string words = o.err;
    // Takes out the first quote of the given value, so that its own digits are not counted below;
    // a message that does not quote it stays whole.
    if (auto at = words.find(given); at != std::string::npos) words.erase(at, given.size());
    size_t digits = 0, longest = 0;
    // `digits` grows through a run of digits and drops to 0 at any other character, while
    // `longest` keeps the maximum: "from 1 to 8192" gives 4. The cast is needed because isdigit is
    // undefined for negative char values.
    for (char ch : words) longest = std::max(longest, digits = std::isdigit(static_cast<unsigned char>(ch)) ? digits + 1 : 0);
    // Four digits let 1000 and 8192 through, but a billion or 2^64 - 1 written out in figures
    // fails.
    EXPECT_LE(longest, 4u) << o.err;
  }
}

// These are mostly the outermost accepted values, such as 2^64 - 1 for the seed; with the refused
// ones above they pin each limit from both sides.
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
  // The same seed and frame count leave the hit rate as the only difference between the two runs.
  const char* run = "--scene 1 --seed 7 --frames 3000 --summary json ";
  RunOutcome bare = RunProgram(std::string(run) + "--autoplay");
  // The rate is written out here, so a change of DEFAULT_HIT_RATE has to be made here too.
  RunOutcome given = RunProgram(std::string(run) + "--autoplay=0.8");
  ASSERT_EQ(bare.status, 0) << bare.err;
  // The whole of stdout is compared, so the summary must not hold anything that varies from run to
  // run, such as a time or the data folder's path.
  EXPECT_EQ(bare.out, given.out);
  // Equal output alone would also pass if neither run ever scored. The comma ends the number, so
  // only a score of exactly 0 matches.
  EXPECT_EQ(bare.out.find("\"maxScore\":0,"), std::string::npos) << "a rate of 0 never hits: " << bare.out;
}

}  // namespace
