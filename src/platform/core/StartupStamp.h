// How far into the run a start-up step finished ("start-up: window at 61.2 ms" on stderr, only
// with `--verbose`), so a slow start can be read off without a profiler. Counted from the program's own
// first instruction after its libraries were loaded.
#pragma once

#include <string_view>

namespace platform {

void StartupStamp(std::string_view step);
double MillisecondsSinceStart();

}  // namespace platform
