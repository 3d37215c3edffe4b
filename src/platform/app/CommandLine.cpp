// Command-line flags (CLI11).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <tuple>

#include "platform/app/AppOptions.h"
#include "platform/app/FlagValues.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Paths.h"

namespace platform {

// A refused flag, like bad game data, is the user's input to mend, not a failure of the program.
constexpr int EXIT_BAD_FLAG = 2;
namespace {
// Writes `out` only on success, so a refused text leaves the limit as it was.
bool ParseFps(const std::string& text, int& out) {
  // Digits alone rule out signs, spaces and fractions, and the cap of four characters is tested
  // before std::stoi, which therefore can't overflow. "0060" reads as 60, while "01000" is refused
  // for its length.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  int v = std::stoi(text);
  // Zero is refused because AppOptions::fps uses 0 for "no limit given".
  if (v < 1 || v > 1000) return false;
  out = v;
  return true;
}
}  // namespace

namespace {

// The text of the flags that need more checking than the flag parser gives, with whether each
// was given.
struct RawFlags {
  // The window text starts at its default and goes through the same reader as a given value, so
  // that flag needs no option pointer. Neither does fps, where empty text counts as not given.
  std::string window = "1280x720", seed, autoplay, clock, fps, frames, atFrame;
  // These point into the CLI::App that made them, so they must not be used after it is gone.
  CLI::Option* seedOpt = nullptr;
  CLI::Option* framesOpt = nullptr;
  CLI::Option* atFrameOpt = nullptr;
  CLI::Option* autoOpt = nullptr;
  CLI::Option* clockOpt = nullptr;
};

// The parser keeps references to fields of `out` and `raw` and fills them during parse(), so both
// must stay in place until then.
void DeclareFlags(CLI::App& app, AppOptions& out, RawFlags& raw) {
  app.add_flag("--headless", out.headless, "Run without a window or audio device, at a fixed 1/60 s step");
  app.add_option("--scene", out.scene, "Start in scene N (0 menu, 1 match, 2 tutorial) or a scene by name");
  raw.seedOpt = app.add_option("--seed", raw.seed, "Seed the random numbers, for a reproducible run")->type_name("S");
  // Frame counts are read by our own reader, so a refusal says in words what is accepted.
  raw.framesOpt = app.add_option("--frames", raw.frames, "Stop after F frames")->type_name("F");
  // Accepts zero or one value: a bare --autoplay leaves the text empty, which ParseHitRate turns
  // into 0.8. Empty text therefore can't show whether the flag was given; the option pointer does.
  raw.autoOpt = app.add_option("--autoplay", raw.autoplay,
                               "Let a built-in player tap, right with chance HIT_RATE (default 0.8)")
                    ->expected(0, 1)
                    ->option_text("[=HIT_RATE]");
  app.add_option("--data-dir", out.dataDir, "Keep progress and the log in DIR instead of the user's folders");
  app.add_option("--screenshot", out.screenshot, "Write a PNG of frame --at-frame to FILE");
  raw.atFrameOpt = app.add_option("--at-frame", raw.atFrame, "The frame the screenshot shows")->type_name("N");
  // A value outside the set fails inside parse(), so CheckValues has no test for it.
  app.add_option("--summary", out.summary, "Print a summary of the run at exit (json)")->check(CLI::IsMember({"json"}));
  app.add_flag("--verbose", out.verbose, "Echo the debug log to stderr");
  app.add_flag("--dev-keys", out.devKeys, "Enable the test keys W, Space, D and R");
  app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen");
  app.add_option("--window", raw.window, "Window size WxH (default 1280x720)");
  app.add_option("--record", out.record, "Write the run's inputs to FILE (JSON lines), to replay it later");
  app.add_option("--replay", out.replay, "Play back a run recorded with --record, to the same end");
  raw.clockOpt = app.add_option("--clock", raw.clock, "Start the calendar clock at this local time, for trying daily rewards")
                     ->option_text("YYYY-MM-DDTHH:MM:SS");
  app.add_option("--fps", raw.fps, "Limit the window to N frames a second (default: the display's rate without vsync)");
}

// The values the flag parser lets through: false, with `problem` saying why, at the first bad one.
bool CheckValues(const RawFlags& raw, AppOptions& out, std::string& problem) {
  // An option converts to true when it was on the command line. Without the flag the seed stays
  // empty, which differs from a given seed of 0.
  if (*raw.seedOpt) {
    auto s = ParseSeed(raw.seed, problem);
    if (!s) return false;
    out.seed = *s;
  }
  // Both frame flags share one reader. The tuples hold pointers, so although each is copied into
  // the loop variable, the assignment below reaches `out`. A flag not given keeps its -1.
  for (auto [opt, name, text, value] : {std::tuple{raw.framesOpt, "--frames", &raw.frames, &out.frames},
                                        {raw.atFrameOpt, "--at-frame", &raw.atFrame, &out.atFrame}}) {
    if (!*opt) continue;
    auto n = ParseFrames(*text, name, problem);
    if (!n) return false;
    *value = *n;
  }
  if (*raw.autoOpt) {
    auto rate = ParseHitRate(raw.autoplay, problem);
    if (!rate) return false;
    out.autoplay = *rate;
  }
  // The assignment runs only when the flag was given. A text that can't be read yields an empty
  // optional, which is what makes the condition true.
  if (*raw.clockOpt && !(out.clockStart = Clock::ParseCalendarTime(raw.clock))) {
    problem = "--clock: expected a date and time YYYY-MM-DDTHH:MM:SS, for example 2026-12-31T23:59:00";
    return false;
  }
  auto size = ParseWindow(raw.window, problem);
  if (!size) return false;
  std::tie(out.windowWidth, out.windowHeight) = *size;
  int buildScenes = static_cast<int>(SceneManager::BuildScenes().size());
  // The default scene "0" is checked like a given one, so this needs no option pointer.
  if (!CheckScene(out.scene, buildScenes, Paths::AssetsDir() + "/scenes", problem)) return false;
  if (!raw.fps.empty() && !ParseFps(raw.fps, out.fps)) {
    problem = "--fps: expected a whole number of frames a second from 1 to 1000, not '" + raw.fps + "'";
    return false;
  }
  return true;
}

}  // namespace

// `out` may already be partly filled when an exit code is returned, so callers should use it only
// when nothing is returned.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Strikebar: a 2D fighting game played by tapping.", "strikebar"};
  app.set_version_flag("--version", std::string("strikebar ") + STRIKEBAR_VERSION);
  RawFlags raw;
  DeclareFlags(app, out, raw);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    // CLI::Success derives from CLI::ParseError, so it has to be caught first; otherwise --help
    // would end as a bad flag. exit() prints the text asked for and gives the exit code 0.
    return app.exit(e);  // --help, --version
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "strikebar: %s\n", e.what());
    return EXIT_BAD_FLAG;
  }
  std::string problem;
  if (!CheckValues(raw, out, problem)) {
    std::fprintf(stderr, "strikebar: %s\n", problem.c_str());
    return EXIT_BAD_FLAG;
  }
  // A screenshot without --at-frame shows the first frame; the -1 left by a missing flag is what
  // tells.
  if (!out.screenshot.empty() && out.atFrame < 0) out.atFrame = 1;
  return std::nullopt;
}

}  // namespace platform
