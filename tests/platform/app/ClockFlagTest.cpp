// The calendar clock flag: what it accepts, and that a bad value stops the program with one line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/core/Clock.h"
#include "platform/prefs/TempFolder.h"

using platform::Clock;

namespace {

// Checks the calendar clock at two levels. Two tests call the parser and the clock directly, the
// first turning parsed seconds back into date parts and the second starting the clock from them.
// The other two run the built program through the shell and judge it by exit status and by the
// files it leaves in a temporary folder.
TEST(ClockFlag, ParsesLocalCalendarTimesAndRefusesImpossibleOnes) {
  // The cases sit right at the edges: 2028 is a leap year, so 29 February passes, while 2027 is
  // not, and hour 24 and minute 60 are one past their range.
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"2026-12-31T23:59:59", true}, {"2028-02-29T00:00:00", true}, {"1970-01-01T00:00:00", true},
      {"2027-02-29T00:00:00", false}, {"2026-04-31T10:00:00", false}, {"2026-13-01T10:00:00", false},
      {"2026-00-10T10:00:00", false}, {"2026-01-10T24:00:00", false}, {"2026-01-10T10:60:00", false},
      {"2026-1-10T10:00:00", false},  {"2026-01-10 10:00:00", false}, {"2026-01-10T10:00", false},
      {"2026-01-10T10:00:00Z", false}, {"+026-01-10T10:00:00", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Clock::ParseCalendarTime(c.text).has_value(), c.ok) << c.text;
  // The parse is the inverse of the calendar parts, across a leap day and a year end.
  for (const char* text : {"2028-02-29T13:14:15", "2026-12-31T23:59:59", "2027-01-01T00:00:00"}) {
    // An offset of 0 adds no time zone shift, so the text comes back unchanged only if the parse
    // took it without one either.
    platform::DateTime d = Clock::FromUnix(*Clock::ParseCalendarTime(text), 0);
    char back[32];
    std::snprintf(back, sizeof back, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, d.hour, d.minute,
                  d.second);
    EXPECT_EQ(std::string(back), text);
  }
}

TEST(ClockFlag, StartsTheLocalClockThereAndRunsOn) {
  double elapsed = 0;
  // The lambda reads elapsed by reference, so raising it to 3 moves the clock: 23:59:58 plus 3
  // seconds is 00:00:01 on 1 January 2027.
  Clock::StartAt(*Clock::ParseCalendarTime("2026-12-31T23:59:58"), [&] { return elapsed; });
  EXPECT_EQ(Clock::LocalNow().day, 31);
  EXPECT_EQ(Clock::LocalNow().second, 58);
  elapsed = 3;
  platform::DateTime later = Clock::LocalNow();
  EXPECT_EQ(later.year, 2027);
  EXPECT_EQ(later.month, 1);
  EXPECT_EQ(later.day, 1);
  EXPECT_EQ(later.second, 1);
  // The time source refers to a local variable of this test, so the clock must stop using it
  // before the test returns.
  Clock::UseSystem();
}

TEST(ClockFlag, ABadValueIsOneLineNamingTheFlagAndExitTwo) {
  testsupport::TempFolder tmp;
  std::string cmd = std::string(STRIKEBAR_BINARY) + " --headless --frames 1 --data-dir " + tmp.File("data") +
                    " --clock 2026-02-30T10:00:00 2>" + tmp.File("err.txt");
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::string err = testsupport::TempFolder::Read(tmp.File("err.txt"));
  EXPECT_EQ(err.rfind("strikebar: --clock", 0), 0u) << err;
  // The first newline must also be the last character. Empty text would pass here, as npos equals
  // 0 - 1 in size_t, so the prefix check above rules it out.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

}  // namespace

namespace {

TEST(ClockFlag, TheMenuReadsTheGivenDate) {
  testsupport::TempFolder tmp;
  std::string cmd = std::string(STRIKEBAR_BINARY) + " --headless --frames 3 --data-dir " + tmp.File("data") +
                    " --clock 2031-12-31T23:59:50 2>" + tmp.File("err.txt");
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << testsupport::TempFolder::Read(tmp.File("err.txt"));
  // The daily reward logs the local date it tests.
  EXPECT_NE(testsupport::TempFolder::Read(tmp.File("data/strikebar.log")).find("2031-12-31"), std::string::npos);
}

}  // namespace
