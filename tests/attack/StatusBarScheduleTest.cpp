// The timing bar's schedule: speed and width by pattern and score, pattern lengths, the speed
// index's climb and redraw (kept inside short lists), and where each reset puts zone and marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "AttackFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

using attacktest::BarFixture;

struct Served {
  float speed;
  float width;
  int32_t mode;
};

class BarSchedule : public BarFixture {
 protected:
  // One pattern that never switches, with the speed index at `index` under cap `cap`.
  void Pin(int32_t mode, int32_t index = 1, int32_t cap = 3) {
    auto& bar = Bar();
    bar.currentModeOfMovingPart = mode;
    bar.currentRound = 0;
    bar.maxRound = 1000000;
    bar.currentIndexInMode = index;
    bar.maxRoundInCurrentMode = cap;
  }
  Served Serve() {
    Bar().ResetStatusBar();
    return {Bar().currentSpeed, Zone().transform.LocalScale().x, Bar().currentModeOfMovingPart};
  }
};

TEST_F(BarSchedule, SpeedAndWidthFollowModeAndScore) {
  struct Case {
    int32_t mode;
    int32_t score;
    float speed;  // entry 1 of the list is 2
    float width;
  } cases[] = {
      {1, 0, 2.0f, 1.0f},         {1, 10, 2.0f, 1.0f},        {1, 11, 2.0f + 0.4f, 1.0f},
      {1, 19, 2.0f + 0.4f, 1.0f}, {1, 20, 2.0f, 1.0f},        {1, 21, 2.0f + 0.7f, 1.0f},
      {1, 90, 2.0f + 0.7f, 1.0f}, {2, 15, 2.0f, 0.7f},        {2, 16, 2.0f + 0.2f, 0.7f},
      {3, 0, 2.0f, 0.45f},        {3, 40, 2.0f, 0.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", score " << c.score);
    Pin(c.mode);
    Controller().score = c.score;
    Zone().transform.SetLocalScale({5, 1.5f, 1});
    Served s = Serve();
    EXPECT_FLOAT_EQ(s.speed, c.speed);
    EXPECT_FLOAT_EQ(Marker().moveSpeed, c.speed);
    EXPECT_FLOAT_EQ(s.width, c.width);
    EXPECT_FLOAT_EQ(Zone().transform.LocalScale().y, 1.5f);  // the height is kept
  }
}

TEST_F(BarSchedule, DrawnModesStayInTheirRanges) {
  struct Case {
    int32_t mode;
    int32_t score;
    float lo, hi;             // speed range, both ends reachable
    std::set<float> widths;
    bool wholeSpeeds;
  } cases[] = {
      {4, 15, 1.8f, 2.3f, {0.3f}, false},
      {4, 16, 2.1f, 2.6f, {0.3f}, false},
      {5, 0, 3.0f, 5.0f, {0.4f, 0.5f}, true},
      {5, 30, 3.0f, 5.0f, {0.4f, 0.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", score " << c.score);
    Pin(c.mode);
    Controller().score = c.score;
    std::set<float> widths, wholes;
    float lo = 100, hi = -100;
    for (int i = 0; i < 400; ++i) {
      Served s = Serve();
      lo = std::min(lo, s.speed);
      hi = std::max(hi, s.speed);
      widths.insert(s.width);
      if (c.wholeSpeeds) wholes.insert(s.speed);
    }
    EXPECT_GE(lo, c.lo);
    EXPECT_LE(hi, c.hi);
    EXPECT_LT(lo, c.lo + 0.05f);  // the whole range is used
    EXPECT_GT(hi, c.hi - 0.05f);
    EXPECT_EQ(widths, c.widths);
    if (c.wholeSpeeds) {
      EXPECT_EQ(wholes, (std::set<float>{3, 4, 5}));
    }
  }
}

TEST_F(BarSchedule, SpeedIndexClimbsToTheCapThenRecursInTheUpperEntries) {
  Bar().speedOfMode123 = {10, 20, 30, 40};
  Pin(1, 0, 3);
  std::vector<float> firstFour;
  for (int i = 0; i < 4; ++i) firstFour.push_back(Serve().speed);
  EXPECT_EQ(firstFour, (std::vector<float>{10, 20, 30, 40}));
  std::set<float> later;
  for (int i = 0; i < 60; ++i) later.insert(Serve().speed);
  EXPECT_EQ(later, (std::set<float>{30, 40}));
}

TEST_F(BarSchedule, PatternsLastTwoOrThreeExchangesForModeThreeAndFourToSixOtherwise) {
  Bar().currentRound = 0;
  Bar().maxRound = 0;  // the first reset switches
  std::map<int32_t, std::set<int>> lengths;
  int32_t mode = 0;
  int served = 0;
  for (int i = 0; i < 3000; ++i) {
    Served s = Serve();
    if (Bar().currentRound == 0) {  // this exchange opened a new pattern
      if (mode) lengths[mode].insert(served);
      mode = s.mode;
      served = 0;
    }
    ++served;
  }
  ASSERT_EQ(lengths.size(), 5u) << "every mode is drawn";
  for (auto& [m, seen] : lengths)
    EXPECT_EQ(seen, m == 3 ? (std::set<int>{2, 3}) : (std::set<int>{4, 5, 6})) << "mode " << m;
}

TEST_F(BarSchedule, PatternSwitchSetsTheSpeedIndexAndCapOfTheNewMode) {
  std::map<int32_t, std::set<int32_t>> startIndex;
  std::map<int32_t, std::set<int32_t>> caps;
  for (int i = 0; i < 400; ++i) {
    Bar().maxRound = 0;
    Bar().currentRound = 0;
    Serve();
    // The step has already moved the index on by one from the switch's value.
    int32_t m = Bar().currentModeOfMovingPart;
    caps[m].insert(Bar().maxRoundInCurrentMode);
    startIndex[m].insert(Bar().currentIndexInMode - 1);
  }
  EXPECT_EQ(caps[1], (std::set<int32_t>{3}));
  EXPECT_EQ(caps[2], (std::set<int32_t>{3}));
  EXPECT_EQ(caps[3], (std::set<int32_t>{2}));
  EXPECT_EQ(caps[4], (std::set<int32_t>{2}));
  EXPECT_EQ(caps[5], (std::set<int32_t>{5}));
  EXPECT_EQ(startIndex[1], (std::set<int32_t>{0, 1, 2}));
  EXPECT_EQ(startIndex[2], (std::set<int32_t>{0, 1}));
  EXPECT_EQ(startIndex[3], (std::set<int32_t>{0}));
  EXPECT_EQ(startIndex[4], (std::set<int32_t>{0}));
  EXPECT_EQ(startIndex[5], (std::set<int32_t>{0, 1, 2}));
}

// Until the first switch the cap keeps the scene's 0, and the redraw "from 2 to the cap" is an
// empty range. Whatever the list's length, every exchange must read a real entry of it.
TEST_F(BarSchedule, EmptyRedrawAlwaysGivesAnIndexOfTheSpeedList) {
  for (size_t length = 1; length <= 5; ++length)
    for (int32_t cap : {0, 1}) {
      SCOPED_TRACE(testing::Message() << length << " speeds, cap " << cap);
      std::vector<float> speeds;
      for (size_t i = 0; i < length; ++i) speeds.push_back(static_cast<float>(i + 1));
      Bar().speedOfMode123 = speeds;
      for (int32_t mode : {1, 2, 3}) {
        Pin(mode, 0, cap);
        for (int i = 0; i < 12; ++i) {
          float speed = Serve().speed;
          EXPECT_NE(std::find(speeds.begin(), speeds.end(), speed), speeds.end()) << speed;
          // Under cap 0 every step redraws, so the kept index itself must be one of the list.
          if (cap == 0) {
            EXPECT_GE(Bar().currentIndexInMode, 0);
            EXPECT_LT(Bar().currentIndexInMode, static_cast<int32_t>(length));
          }
        }
        // A list that reaches entry 2 gets entry 2, as the draw's lower bound says.
        if (length >= 3) {
          EXPECT_FLOAT_EQ(Serve().speed, 3.0f);
        }
      }
    }
}

TEST_F(BarSchedule, ShortOrEmptySpeedListIsReportedAndStillServes) {
  Bar().speedOfMode123 = {7, 8};
  Bar().maxRound = 0;
  Bar().currentRound = 0;
  for (int i = 0; i < 300; ++i) {
    Served s = Serve();
    if (s.mode <= 3) {
      EXPECT_TRUE(s.speed == 7 || s.speed == 8) << s.speed;  // score 0: no bonus
    }
  }
  EXPECT_TRUE(tw.LogContains("speedOfMode123 has no entry"));

  Bar().speedOfMode123.clear();
  Pin(1, 0, 3);
  EXPECT_FLOAT_EQ(Serve().speed, 2.0f);
  EXPECT_FLOAT_EQ(Marker().moveSpeed, 2.0f);
  EXPECT_TRUE(tw.LogContains("speedOfMode123 is empty"));
}

TEST_F(BarSchedule, ResetPlacesTheZoneBetweenTheReferencePointsAndTheMarkerAtItsStart) {
  platform::SceneObject& left = *Find("Bar/TopLeft");
  platform::SceneObject& right = *Find("Bar/TopRight");
  platform::Vec3 start = Find("Bar/Start")->transform.Position();
  float zoneY = Zone().transform.Position().y;
  float lo = 100, hi = -100;
  for (int i = 0; i < 500; ++i) {
    MarkerObject().transform.SetPosition({9, 9, 9});
    Bar().ResetStatusBar();
    platform::Vec3 z = Zone().transform.Position();
    ASSERT_GE(z.x, left.transform.Position().x);
    ASSERT_LE(z.x, right.transform.Position().x);
    ASSERT_FLOAT_EQ(z.y, zoneY);
    ASSERT_FLOAT_EQ(z.z, -1.0f);
    ASSERT_EQ(MarkerObject().transform.Position(), start);
    lo = std::min(lo, z.x);
    hi = std::max(hi, z.x);
  }
  // World x, not local: the bar stands at x 0.5, so the ends are -1.5 and 2.5.
  EXPECT_LT(lo, -1.4f);
  EXPECT_GT(hi, 2.4f);
}

TEST_F(BarSchedule, MissingZoneOrMarkerIsLoggedNotFatal) {
  Bar().targetPart.Reset();
  Bar().movingPart.Reset();
  Pin(1);
  Bar().ResetStatusBar();
  EXPECT_TRUE(tw.LogContains("targetPart, topLeft or topRight is missing"));
  EXPECT_FALSE(Bar().CheckTapResult());
  EXPECT_TRUE(tw.LogContains("has no BoxCollider2D; the tap misses"));
}

}  // namespace
