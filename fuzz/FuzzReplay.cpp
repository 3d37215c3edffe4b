// Fuzz target: a replay file's whole load path, as --replay takes it: the bounded read of the
// file, the line parser, the header's checks and the scene's resolution. Any bytes give a
// replay within the bounds or one short error, never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/app/FlagValues.h"
#include "platform/app/replay/ReplayReader.h"

namespace {

// One file for the whole run, rewritten for each input.
const std::string& InputFile() {
  static const std::string path = [] {
    char name[] = "/tmp/strikebar-fuzz-replay-XXXXXX";
    int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    std::atexit([] { std::remove(InputFile().c_str()); });
    return std::string(name);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = InputFile();
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  auto result = platform::LoadReplay(path, 3, std::string(STRIKEBAR_SOURCE_ASSETS) + "/scenes");
  if (auto* error = std::get_if<std::string>(&result)) {
    // An error says what is wrong in one line of reasonable length, whatever the input held.
    if (error->size() <= path.size() + 2 || error->size() > 1000) __builtin_trap();
    return 0;
  }
  const platform::Replay& r = std::get<platform::Replay>(result);
  auto inRange = [](int64_t f) { return f >= 1 && f <= platform::MAX_FRAMES; };
  for (const auto& e : r.events)
    if (!inRange(e.frame)) __builtin_trap();
  if (r.lastFrame && !inRange(*r.lastFrame)) __builtin_trap();
  const platform::ReplayHeader& h = r.header;
  if (h.width < 1 || h.width > platform::MAX_WINDOW_SIDE || h.height < 1 || h.height > platform::MAX_WINDOW_SIDE ||
      h.clockStart < 0 || h.clockStart > platform::LATEST_CLOCK_SECONDS)
    __builtin_trap();
  return 0;
}
