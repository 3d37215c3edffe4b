// Calendar parts of the clock and the ranges of random draws.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

using platform::Clock;
using platform::Random;

TEST(Clock, CalendarPartsInUtcAndWithAnOffset) {
  struct Case { int64_t t; int offset; int y, mo, d, h, mi, dow, doy; } cases[] = {
      {0, 0, 1970, 1, 1, 0, 0, 4, 1},
      {951782400, 0, 2000, 2, 29, 0, 0, 2, 60},            // leap day
      {1798761600 - 1, 0, 2026, 12, 31, 23, 59, 4, 365},  // last second of 2026
      {1798761600 - 1, 3600, 2027, 1, 1, 0, 59, 5, 1},    // an hour east it is already next year
      {1767225600, -5 * 3600, 2025, 12, 31, 19, 0, 3, 365},
  };
  for (auto c : cases) {
    auto dt = Clock::FromUnix(c.t, c.offset);
    EXPECT_EQ(dt.year, c.y) << c.t;
    EXPECT_EQ(dt.month, c.mo) << c.t;
    EXPECT_EQ(dt.day, c.d) << c.t;
    EXPECT_EQ(dt.hour, c.h) << c.t;
    EXPECT_EQ(dt.minute, c.mi) << c.t;
    EXPECT_EQ(dt.dayOfWeek, c.dow) << c.t;
    EXPECT_EQ(dt.dayOfYear, c.doy) << c.t;
    EXPECT_EQ(dt.unixSeconds, c.t);
  }
}

TEST(Clock, ReplaceableSource) {
  Clock::SetSource([] { return int64_t{86400}; }, 7200);
  EXPECT_EQ(Clock::UtcNow().day, 2);
  EXPECT_EQ(Clock::LocalNow().hour, 2);
  EXPECT_EQ(Clock::UtcNowMillis(), 86400000);
  // A millisecond source keeps its fraction; whole seconds round down, also before 1970.
  struct Case { int64_t millis; int64_t seconds; } cases[] = {{86400999, 86400}, {-1, -1}, {-1000, -1}, {-1001, -2}};
  for (auto c : cases) {
    Clock::SetSourceMillis([c] { return c.millis; });
    EXPECT_EQ(Clock::UtcNowMillis(), c.millis);
    EXPECT_EQ(Clock::UtcNow().unixSeconds, c.seconds) << c.millis;
  }
  Clock::UseSystem();
  EXPECT_GT(Clock::UtcNow().year, 2020);
  EXPECT_NEAR(static_cast<double>(Clock::UtcNowMillis()) / 1000.0, static_cast<double>(Clock::UtcNow().unixSeconds), 2.0);
}

TEST(Random, RangesAndSeeding) {
  Random::Seed(3);
  bool sawLow = false, sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);  // the upper bound never comes out
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    sawLow |= v == 0;
    sawTop |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawTop);
  EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range gives its lower bound
  EXPECT_EQ(Random::Range(5, 2), 5);
  Random::Seed(9);
  int a = Random::Range(0, 1000000);
  Random::Seed(9);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}
