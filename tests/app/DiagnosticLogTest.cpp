// The game's own diagnostic traces are for developers: a player's log file holds none of them,
// and --verbose writes them (to the file and to stderr) exactly as they read.
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/TempFolder.h"
#include "support/ProgramRun.h"

namespace {

const char* const TRACES[] = {"GOod", "ko teleprot dc", "set sprite when press", "Remove delegate"};

TEST(DiagnosticLog, TracesReachTheLogOnlyWithVerbose) {
  testsupport::TempFolder tmp;
  // A match with defend rows (the arrows' trace), then the tutorial.
  const std::string match = "--headless --scene 1 --autoplay=0.8 --seed 7 --frames 6000";
  const std::string tutorial = "--headless --scene 2 --autoplay=0.9 --seed 7 --frames 3000";
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "plain");
    const std::string dir = verbose ? "verbose" : "plain";
    const std::string flag = verbose ? " --verbose" : "";
    auto a = test::RunStrikebar(tmp, match + flag, dir);
    ASSERT_EQ(a.status, 0) << a.err;
    auto b = test::RunStrikebar(tmp, tutorial + flag, dir);
    ASSERT_EQ(b.status, 0) << b.err;
    const std::string log = testsupport::TempFolder::Read(tmp.File(dir + "/strikebar.log"));
    ASSERT_FALSE(log.empty());
    if (!verbose) {
      for (const char* trace : TRACES) EXPECT_EQ(log.find(trace), std::string::npos) << trace;
      EXPECT_EQ((a.err + b.err).find("set sprite when press"), std::string::npos);
    } else {
      EXPECT_NE(log.find("\nset sprite when press\n"), std::string::npos) << "written exactly, on a line of its own";
      EXPECT_NE(a.err.find("set sprite when press"), std::string::npos);
    }
  }
}

}  // namespace
