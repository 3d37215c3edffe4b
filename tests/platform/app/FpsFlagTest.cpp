// --fps: a bad value is one line naming the flag and exit status 2, before anything starts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/prefs/TempFolder.h"

namespace {

// Runs the built program once for each bad frame rate and checks its exit status and error text,
// then once with a good value that must end with status 0. The runs share one temporary folder,
// and the shell truncates the error file each time, so each check sees its own run.
TEST(FpsFlag, BadValuesAreOneLineAndStatusTwo) {
  testsupport::TempFolder tmp;
  for (const char* value : {"0", "-5", "abc", "60.5", "1001", "99999999999"}) {
    std::string err = tmp.File("err.txt");
    std::string cmd = std::string(STRIKEBAR_BINARY) + " --headless --frames 1 --data-dir " + tmp.File("data") +
                      " --fps=" + value + " >/dev/null 2>" + err;
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << value;
    std::string text = testsupport::TempFolder::Read(err);
    EXPECT_EQ(text.rfind("strikebar: --fps: ", 0), 0u) << value << ": " << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << value << ": one line, not " << text;
  }
  // Here the value is a separate argument, while the loop above joins it with an equals sign, so
  // both spellings are covered.
  std::string ok = std::string(STRIKEBAR_BINARY) + " --headless --frames 1 --fps 30 --data-dir " + tmp.File("data") +
                   " >/dev/null 2>&1";
  int status = std::system(ok.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
