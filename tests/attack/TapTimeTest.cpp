// A tap is judged where the marker stood when the finger landed, not where it stands when a frame
// gets round to the tap: the same real times give the same hits at every frame step, and a
// recording made at one step replays at another with the same results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "AttackFixture.h"
#include "attack/TimingOffset.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplayPlayer.h"
#include "platform/app/replay/ReplayReader.h"

namespace {

using attacktest::BarScene;

// From the moment the marker is set, it leaves world x 0 at 2 units/s towards the zone [1, 2].
// Its 0.25 width overlaps the zone while its centre is in (0.875, 2.125): from 0.4375 s to
// 1.0625 s. It turns only at world x 3.5, after every tap of the table.
constexpr float MARKER_SPEED = 2;
constexpr double ENTERS = 0.4375, LEAVES = 1.0625;

void SetUpCrossing(BarScene& s) {
  s.StartFirstExchange();
  s.Zone().transform.SetLocalScale({1, 1, 0});
  s.HoldMarkerAt(0);
  s.Marker().SetSpeed(MARKER_SPEED);
}

// A press at `realTime` seconds after the set-up, at steps of `step`: in the frame whose
// interval holds that time, that far into it.
struct TimedTap {
  int64_t frame;  // counted from 1 after the set-up
  float offset;
};
TimedTap PlaceTap(double realTime, double step) {
  auto frame = static_cast<int64_t>(realTime / step) + 1;
  return {frame, static_cast<float>(realTime - static_cast<double>(frame - 1) * step)};
}

// The same press handed over `frames` frames late, as a browser may: latched that many frames
// after the one whose interval holds its time, stamped that long before the latching frame's start.
TimedTap PlaceLateTap(double realTime, double step, int frames = 1) {
  TimedTap t = PlaceTap(realTime, step);
  return {t.frame + frames, static_cast<float>(t.offset - frames * step)};
}

// Frames of `step` up to the tap's, which latches the press; `afterFrame` runs after each.
void StepThroughTap(BarScene& s, const TimedTap& tap, float step, const std::function<void()>& afterFrame = {}) {
  for (int64_t f = 1; f <= tap.frame; ++f) {
    if (f == tap.frame) {
      s.tw.Input().PointerPressed({640, attacktest::LOW_TAP_Y}, tap.offset);
      s.tw.Input().PointerReleased({640, attacktest::LOW_TAP_Y});
    }
    s.tw.World().Step(step);
    if (afterFrame) afterFrame();
  }
}

// Runs frames of `step` until the tap is judged; true for a hit.
bool JudgedAt(double realTime, float step, int32_t timingOffsetMs = 0, int framesLate = 0) {
  BarScene s;
  SetUpCrossing(s);
  if (timingOffsetMs != 0) game::TimingOffset::Set(timingOffsetMs);
  int32_t score = s.Controller().score;
  StepThroughTap(s, framesLate ? PlaceLateTap(realTime, step, framesLate) : PlaceTap(realTime, step), step);
  EXPECT_FALSE(s.Bar().canTap) << "the tap at " << realTime << " s was not judged";
  return s.Controller().score == score + 1;
}

constexpr float STEPS[] = {1.0f / 20, 1.0f / 30, 1.0f / 60, 1.0f / 144};

TEST(TapTime, TheSameRealTimesHitAtEveryFrameStep) {
  // 5 ms either side of an edge: less than the shortest frame, so only the tap's own time
  // tells them apart.
  struct Case {
    double at;
    bool hit;
  } cases[] = {
      {ENTERS - 0.005, false}, {ENTERS + 0.005, true}, {0.75, true},
      {LEAVES - 0.005, true},  {LEAVES + 0.005, false}, {0.2, false},
  };
  for (float step : STEPS)
    for (const Case& c : cases)
      EXPECT_EQ(JudgedAt(c.at, step), c.hit) << "tap at " << c.at << " s, frames of " << step << " s";
}

// A press latched frames after its own time is judged back on the marker's path then, not at the
// start of the frame that latched it.
TEST(TapTime, APressHandedOverFramesLateHitsAsAtItsOwnTime) {
  struct Case {
    double at;
    bool hit;
  } cases[] = {
      {ENTERS - 0.005, false}, {ENTERS - 0.001, false}, {ENTERS + 0.005, true},
      {LEAVES - 0.005, true},  {LEAVES - 0.001, true},  {LEAVES + 0.005, false},
  };
  for (int late : {1, 3})
    for (float step : STEPS)
      for (const Case& c : cases)
        EXPECT_EQ(JudgedAt(c.at, step, 0, late), c.hit) << "tap at " << c.at << " s handed over " << late << " frames of "
                                                        << step << " s late";
}

// A timing offset of d ms judges each tap d ms before its stamp: both edges move by exactly d.
TEST(TapTime, TheTimingOffsetShiftsBothEdgesByItsValue) {
  for (int32_t ms : {30, -45, game::TimingOffset::MAX_MS}) {
    double d = ms / 1000.0;
    struct Case {
      double at;
      bool hit;
    } cases[] = {
        {ENTERS + d - 0.003, false}, {ENTERS + d + 0.003, true},
        {LEAVES + d - 0.003, true},  {LEAVES + d + 0.003, false},
    };
    for (float step : STEPS)
      for (const Case& c : cases)
        EXPECT_EQ(JudgedAt(c.at, step, ms), c.hit) << "offset " << ms << " ms, tap at " << c.at << " s, frames of " << step;
  }
}

TEST(TapTime, TheTimingOffsetMovesOnlyTheJudgementAndStaysInItsRange) {
  BarScene s;
  SetUpCrossing(s);
  EXPECT_EQ(game::TimingOffset::Milliseconds(), 0) << "none stored";
  EXPECT_EQ(game::TimingOffset::Set(80), 80);
  EXPECT_EQ(s.tw.Prefs().GetInt(game::TimingOffset::KEY), 80) << "kept with the progress";
  float x0 = s.MarkerObject().transform.Position().x;
  s.tw.Input().PointerPressed({640, attacktest::LOW_TAP_Y}, 0.01f);
  s.tw.Input().PointerReleased({640, attacktest::LOW_TAP_Y});
  s.tw.World().Step(1.0f / 20);
  EXPECT_NEAR(s.MarkerObject().transform.Position().x, x0 + MARKER_SPEED * 0.01f, 1e-5f) << "shown where the finger landed";

  EXPECT_EQ(game::TimingOffset::Set(900), game::TimingOffset::MAX_MS);
  EXPECT_EQ(game::TimingOffset::Set(-900), game::TimingOffset::MIN_MS);
  s.tw.Prefs().SetInt(game::TimingOffset::KEY, 5000);  // a hand-edited progress file
  EXPECT_EQ(game::TimingOffset::Milliseconds(), game::TimingOffset::MAX_MS);
  EXPECT_TRUE(s.tw.LogContains("TimingOffset is 5000 ms, outside -200 to 200 ms"));
}

TEST(TapTime, TheMarkerStopsWhereTheFingerLanded) {
  BarScene s;
  SetUpCrossing(s);
  float x0 = s.MarkerObject().transform.Position().x;
  s.tw.Input().PointerPressed({640, attacktest::LOW_TAP_Y}, 0.01f);
  s.tw.Input().PointerReleased({640, attacktest::LOW_TAP_Y});
  s.tw.World().Step(1.0f / 20);
  EXPECT_NEAR(s.MarkerObject().transform.Position().x, x0 + MARKER_SPEED * 0.01f, 1e-5f);
  // A stamp later than the frame's end counts as the frame's end.
  BarScene late;
  SetUpCrossing(late);
  late.tw.Input().PointerPressed({640, attacktest::LOW_TAP_Y}, 0.5f);
  late.tw.Input().PointerReleased({640, attacktest::LOW_TAP_Y});
  late.tw.World().Step(1.0f / 20);
  EXPECT_NEAR(late.MarkerObject().transform.Position().x, x0 + MARKER_SPEED / 20, 1e-5f);
}

// Before the frame's start the marker goes back along its own last steps, as far as the input
// keeps a press's time and no further; when something else has moved it since, it stays put.
TEST(TapTime, AStampBeforeTheFrameGoesBackAlongTheMarkersLastSteps) {
  constexpr float STEP = 1.0f / 20;
  const float keeps = platform::Input::FRAMES_BACK * STEP;
  struct Case {
    const char* what;
    float stamp;     // seconds against the latching frame's start
    float back;      // how far back along the marker's motion it is judged
    bool movedAway;  // the marker was put somewhere else after its last step
  } cases[] = {
      {"10 ms before", -0.010f, 0.010f, false},
      {"a whole frame before", -STEP, STEP, false},
      {"two and a half frames before", -2.5f * STEP, 2.5f * STEP, false},
      {"further back than kept", -0.5f, keeps, false},
      {"moved since its step", -0.010f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BarScene s;
    SetUpCrossing(s);
    for (int f = 0; f < 6; ++f) s.tw.World().Step(STEP);
    if (c.movedAway) {
      s.HoldMarkerAt(0.5f);
      s.Marker().SetSpeed(MARKER_SPEED);
    }
    float before = s.MarkerObject().transform.Position().x;
    s.tw.Input().PointerPressed({640, attacktest::LOW_TAP_Y}, c.stamp);
    s.tw.Input().PointerReleased({640, attacktest::LOW_TAP_Y});
    s.tw.World().Step(STEP);
    EXPECT_NEAR(s.MarkerObject().transform.Position().x, before - MARKER_SPEED * c.back, 1e-5f);
  }
}

TEST(TapTime, HalfSpeedGameTimeHalvesTheTravelToTheTap) {
  BarScene s;
  SetUpCrossing(s);
  float x0 = s.MarkerObject().transform.Position().x;
  platform::Time::SetScale(0.5f);
  s.tw.Input().PointerPressed({640, attacktest::LOW_TAP_Y}, 0.04f);
  s.tw.Input().PointerReleased({640, attacktest::LOW_TAP_Y});
  s.tw.World().Step(1.0f / 20);
  platform::Time::SetScale(1);
  EXPECT_NEAR(s.MarkerObject().transform.Position().x, x0 + MARKER_SPEED * 0.02f, 1e-5f);
}

// One tap after the set-up, made at frames of `step` and recorded: the recording and the judgement.
struct RecordedRun {
  std::string recording;
  bool hit = false;
};

RecordedRun RecordTap(double realTime, float step, bool late = false) {
  BarScene s;
  SetUpCrossing(s);
  std::ostringstream out;
  platform::ReplayHeader header;
  header.step = step;
  RecordedRun run;
  {
    platform::InputRecorder recorder(out, header);
    recorder.Attach(s.tw.World(), s.tw.Input());
    int32_t score = s.Controller().score;
    StepThroughTap(s, late ? PlaceLateTap(realTime, step) : PlaceTap(realTime, step), step,
                   [&] { recorder.EndFrame(s.tw.World()); });
    recorder.Finish(s.tw.World());
    run.hit = s.Controller().score == score + 1;
  }
  run.recording = out.str();
  return run;
}

// The recorded frames count from the world's first; the set-up's frames are not part of what
// is retimed, so the recording is shifted to start after them and back.
platform::Replay ShiftFrames(platform::Replay r, int64_t by) {
  for (auto& e : r.events) e.frame += by;
  if (r.lastFrame) *r.lastFrame += by;
  return r;
}

// At `step`, or with no step as recorded, frame for frame.
bool ReplayedAt(const std::string& recording, std::optional<float> step) {
  BarScene s;
  SetUpCrossing(s);
  auto setUpFrames = static_cast<int64_t>(s.tw.World().GetTime().frame);
  auto parsed = platform::ParseReplay(recording);
  if (auto* error = std::get_if<platform::ReplayError>(&parsed)) {
    ADD_FAILURE() << "the recording does not read back: " << error->message;
    return false;
  }
  platform::Replay retimed = std::get<platform::Replay>(parsed);
  if (step)
    retimed = ShiftFrames(platform::RetimedReplay(ShiftFrames(std::move(retimed), -setUpFrames), *step), setUpFrames);
  int64_t last = retimed.lastFrame.value_or(0);
  platform::ReplayPlayer player(std::move(retimed));
  int32_t score = s.Controller().score;
  while (static_cast<int64_t>(s.tw.World().GetTime().frame) < last)
    s.tw.World().Step(player.BeforeFrame(s.tw.World(), s.tw.Input()));
  EXPECT_FALSE(s.Bar().canTap) << "the replayed tap was not judged";
  return s.Controller().score == score + 1;
}

TEST(TapTime, ARecordingReplaysAtAnotherStepWithTheSameResults) {
  const double taps[] = {ENTERS - 0.004, ENTERS + 0.004, LEAVES - 0.004, LEAVES + 0.004};
  for (double t : taps) {
    RecordedRun run = RecordTap(t, 1.0f / 60);
    EXPECT_NE(run.recording.find("\"t\":"), std::string::npos) << "the press's time is not in the recording";
    for (float step : STEPS)
      EXPECT_EQ(ReplayedAt(run.recording, step), run.hit) << "tap at " << t << " s replayed at frames of " << step << " s";
  }
}

// A press stamped before its frame's start is recorded so, and replays to the same result as it
// stands and at every other step.
TEST(TapTime, APressHandedOverLateReplaysAlike) {
  const double taps[] = {ENTERS - 0.004, ENTERS + 0.004, LEAVES - 0.004, LEAVES + 0.004};
  for (double t : taps) {
    RecordedRun run = RecordTap(t, 1.0f / 30, true);
    EXPECT_EQ(run.hit, t > ENTERS && t < LEAVES) << "tap at " << t << " s";
    EXPECT_NE(run.recording.find("\"t\":-"), std::string::npos) << "the press's time before its frame is not in the recording";
    EXPECT_EQ(ReplayedAt(run.recording, std::nullopt), run.hit) << "tap at " << t << " s replayed as recorded";
    for (float step : STEPS)
      EXPECT_EQ(ReplayedAt(run.recording, step), run.hit) << "tap at " << t << " s replayed at frames of " << step << " s";
  }
}

// Not a check: the judgement's error against the tap's true time, for the README (run with
// STRIKEBAR_MEASURE=1). "Frame start" is how taps were judged before they kept their time.
TEST(TapTime, MeasuresTheJudgementErrorForTheDocs) {
  if (!std::getenv("STRIKEBAR_MEASURE")) GTEST_SKIP() << "set STRIKEBAR_MEASURE=1 to measure";
  std::mt19937_64 draws(11);  // the scenes seed the game's own draws
  std::uniform_real_distribution<double> when(0.3, 1.2);
  for (float step : {1.0f / 20, 1.0f / 60})
    for (bool keepsTime : {false, true}) {
      double sum = 0, largest = 0;
      const int taps = 400;
      for (int n = 0; n < taps; ++n) {
        double at = when(draws);
        BarScene s;
        SetUpCrossing(s);
        float x0 = s.MarkerObject().transform.Position().x;
        TimedTap tap = PlaceTap(at, step);
        if (!keepsTime) tap.offset = 0;  // as a press without its time was taken
        StepThroughTap(s, tap, step);
        double judged = (s.MarkerObject().transform.Position().x - x0) / MARKER_SPEED;
        double error = std::fabs(judged - at);
        sum += error;
        largest = std::max(largest, error);
      }
      std::printf("%.0f fps, %s: mean %.3f ms, largest %.3f ms over %d taps\n", 1 / step,
                  keepsTime ? "at the tap's time" : "at the frame start", 1000 * sum / taps, 1000 * largest, taps);
    }
}

}  // namespace
