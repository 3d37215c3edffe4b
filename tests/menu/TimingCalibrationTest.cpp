// The calibration's arithmetic: lateness against the nearest beat, the median of the taps that
// agree, and no offer from too few taps or taps too scattered to agree.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "menu/TimingCalibration.h"

namespace {

using game::TimingCalibration;

constexpr double FIRST = 0.4, BEAT = 0.8;

// Ten taps, each `lateMs[i]` after the i-th beat.
std::optional<int32_t> Offer(const std::vector<double>& lateMs) {
  TimingCalibration c(FIRST, BEAT);
  for (size_t i = 0; i < lateMs.size(); ++i) c.Tap(FIRST + BEAT * static_cast<double>(i) + lateMs[i] / 1000);
  return c.OfferedMs();
}

TEST(TimingCalibration, LatenessIsFromTheNearestBeat) {
  TimingCalibration c(FIRST, BEAT);
  struct Case {
    double at, late;
  } cases[] = {
      {0.4, 0},         {0.43, 0.03},     {0.37, -0.03},  // around the first beat
      {2.0 + 0.05, 0.05}, {1.95, -0.05},                  // around the third
      {0.79, 0.39},     {0.81, -0.39},                    // either side of half-way to the next
      {0.1, -0.3},                                        // before the first crossing
  };
  for (const Case& k : cases) EXPECT_NEAR(c.LatenessOf(k.at), k.late, 1e-9) << k.at;
}

TEST(TimingCalibration, OffersTheMedianOfTheTapsThatAgree) {
  struct Case {
    const char* name;
    std::vector<double> lateMs;
    std::optional<int32_t> offer;
  } cases[] = {
      {"steady, even count", {30, 35, 38, 40, 40, 42, 45, 50, 44, 36}, 40},
      {"early taps", {-20, -24, -30, -22, -28, -24, -26, -21, -29, -23}, -24},
      {"a missed beat and a double tap ignored", {30, 35, 38, 40, 300, 40, 42, -250, 45, 50}, 40},
      // The median of all would be 19 here, pulled by the three late slips.
      {"outliers all on one side", {10, 12, 14, 16, 18, 20, 22, 250, 260, 270}, 16},
      {"the median is rounded to a millisecond", {0.4, 0.4, 0.4, 0.4, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6}, 1},
      {"clamped to the offset's range", {300, 310, 320, 305, 315, 300, 310, 320, 305, 315}, 200},
      {"six of ten agreeing is enough", {40, 41, 42, 44, 45, 46, 300, -300, 250, -250}, 43},
      {"five agreeing is too scattered", {40, 41, 42, 43, 44, 300, -300, 250, -250, 390}, std::nullopt},
      {"nine taps are too few", {40, 40, 40, 40, 40, 40, 40, 40, 40}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Offer(c.lateMs), c.offer) << c.name;
}

TEST(TimingCalibration, KeepsTenTapsAndStartsOver) {
  TimingCalibration c(FIRST, BEAT);
  for (int i = 0; i < 12; ++i) c.Tap(FIRST + BEAT * i + (i < 10 ? 0.05 : -0.3));
  EXPECT_EQ(c.Taps(), TimingCalibration::TAPS);
  EXPECT_EQ(c.OfferedMs(), 50);
  c.Reset();
  EXPECT_EQ(c.Taps(), 0);
  EXPECT_FALSE(c.OfferedMs());
}

TEST(TimingCalibration, AgreeingMedianOfNothingIsNone) {
  EXPECT_FALSE(TimingCalibration::AgreeingMedian({}, 0));
  EXPECT_EQ(TimingCalibration::AgreeingMedian({0.02}, 1), 0.02);
}

}  // namespace
