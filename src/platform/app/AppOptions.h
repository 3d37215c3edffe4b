// The program's command line, parsed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct AppOptions {
  bool headless = false;
  std::string scene = "0";  // a build index or a scene file name ("showcase")
  std::optional<uint64_t> seed;
  int64_t frames = -1;      // stop after this many frames; -1 runs until quit
  std::string dataDir;
  std::string summary;      // "json" prints one line of JSON at exit
  bool verbose = false;
  bool devKeys = false;
  bool fullscreen = false;
  int windowWidth = 1280, windowHeight = 720;
  std::string screenshot;
  int64_t atFrame = -1;
  std::optional<float> autoplay;  // hit rate of the built-in player
  std::string record;             // --record FILE: write the run's inputs
  std::string replay;             // --replay FILE: play a recorded run back
  std::optional<int64_t> clockStart;  // --clock: the local calendar moment to start at (Clock::ParseCalendarTime)
  int fps = 0;                    // window frame limit; 0: the display's rate without vsync
};

// Parses argv. Returns an exit code when the program should stop now (--help, --version,
// a bad flag), or nothing to go on.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& out);

}  // namespace platform
