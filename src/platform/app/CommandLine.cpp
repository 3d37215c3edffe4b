// Command-line flags (CLI11).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

#include "platform/app/AppOptions.h"

namespace platform {

namespace {
bool ParseFps(const std::string& text, int& out) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  int v = std::stoi(text);
  if (v < 1 || v > 1000) return false;
  out = v;
  return true;
}
}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out) {
  CLI::App app{"Strikebar: a 2D fighting game played by tapping.", "strikebar"};
  app.set_version_flag("--version", std::string("strikebar ") + STRIKEBAR_VERSION);
  std::string window = "1280x720";
  uint64_t seed = 0;
  float autoplay = 0.8f;

  app.add_flag("--headless", out.headless, "Run without a window or audio device, at a fixed 1/60 s step");
  app.add_option("--scene", out.scene, "Start in scene N (0 menu, 1 match, 2 tutorial) or a scene by name");
  auto* seedOpt = app.add_option("--seed", seed, "Seed the random numbers, for a reproducible run");
  app.add_option("--frames", out.frames, "Stop after F frames")->check(CLI::NonNegativeNumber);
  auto* autoOpt = app.add_option("--autoplay", autoplay,
                                 "Let a built-in player tap, right with chance HIT_RATE (default 0.8)")
                      ->expected(0, 1)
                      ->check(CLI::Range(0.0f, 1.0f))
                      ->option_text("[=HIT_RATE]");
  app.add_option("--data-dir", out.dataDir, "Keep progress and the log in DIR instead of the user's folders");
  app.add_option("--screenshot", out.screenshot, "Write a PNG of frame --at-frame to FILE");
  app.add_option("--at-frame", out.atFrame, "The frame the screenshot shows")->check(CLI::NonNegativeNumber);
  app.add_option("--summary", out.summary, "Print a summary of the run at exit (json)")->check(CLI::IsMember({"json"}));
  app.add_flag("--verbose", out.verbose, "Echo the debug log to stderr");
  app.add_flag("--dev-keys", out.devKeys, "Enable the test keys W, Space, D and R");
  app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen");
  app.add_option("--window", window, "Window size WxH (default 1280x720)");
  std::string fps;
  app.add_option("--fps", fps, "Limit the window to N frames a second (default: the display's rate without vsync)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (*seedOpt) out.seed = seed;
  if (*autoOpt) out.autoplay = autoplay;
  std::smatch m;
  if (!std::regex_match(window, m, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
    std::fprintf(stderr, "--window: expected WxH, for example 1280x720\n");
    return 1;
  }
  out.windowWidth = std::stoi(m[1]);
  out.windowHeight = std::stoi(m[2]);
  if (!fps.empty() && !ParseFps(fps, out.fps)) {
    std::fprintf(stderr, "--fps: expected a whole number of frames a second from 1 to 1000, not '%s'\n", fps.c_str());
    return 2;
  }
  if (!out.screenshot.empty() && out.atFrame < 0) out.atFrame = 1;
  return std::nullopt;
}

}  // namespace platform
