// Start-up stamps against a clock read while the program's statics are made.
#include "platform/core/StartupStamp.h"

#include <chrono>
#include <cstdio>

#include "platform/core/Log.h"

namespace platform {
namespace {

const auto START = std::chrono::steady_clock::now();

}  // namespace

double MillisecondsSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - START).count();
}

void StartupStamp(std::string_view step) {
  // Only on stderr: the log file and the log kept in memory are compared between a recording
  // and its replay, and times differ from run to run.
  if (!Log::Verbose()) return;
  std::fprintf(stderr, "start-up: %.*s at %.1f ms\n", static_cast<int>(step.size()), step.data(), MillisecondsSinceStart());
}

}  // namespace platform
