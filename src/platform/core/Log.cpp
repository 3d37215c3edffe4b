// Debug log sinks.
#include "platform/core/Log.h"

#include <iostream>
#include <mutex>

namespace platform {
namespace {
// Workers write too (the audio device opening, the pictures' threads), so each message is
// written whole under the lock.
struct LogState {
  std::mutex lock;
  std::vector<std::string> lines;
  FILE* file = nullptr;
  bool verbose = false;
  int errors = 0;
};
// Built on the first call, so logging already works while other files' statics are being
// constructed.
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard<std::mutex> hold(s.lock);
  // At 200000 lines the oldest 100000 go in one erase, so shifting the rest down is paid once per
  // 100000 messages, not on each one.
  if (s.lines.size() >= MAX_LINES) s.lines.erase(s.lines.begin(), s.lines.begin() + MAX_LINES / 2);
  s.lines.emplace_back(message);
  if (level == LogLevel::Error) ++s.errors;
  // By here a debug line is already in memory, so Contains and Count find it even when not
  // verbose.
  if (level == LogLevel::Debug && !s.verbose) return;
  if (s.file) {
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    std::fflush(s.file);
  }
  if (s.verbose || level == LogLevel::Error) {
    std::cerr << Prefix(level) << message << '\n';
  }
}

void Log::OpenFile(const std::string& path) {
  CloseFile();
  bool opened;
  {
    // The lock is held for this block only: Warning below takes the same mutex through Write, and
    // std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> hold(State().lock);
    State().file = std::fopen(path.c_str(), "a");
    opened = State().file != nullptr;
  }
  if (!opened) Warning("cannot open log file " + path + "; logging to memory only");
}

void Log::CloseFile() {
  std::lock_guard<std::mutex> hold(State().lock);
  if (State().file) std::fclose(State().file);
  State().file = nullptr;
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
bool Log::Verbose() { return State().verbose; }
const std::vector<std::string>& Log::Lines() { return State().lines; }
void Log::Clear() {
  State().lines.clear();
  State().errors = 0;
}

int Log::ErrorCount() { return State().errors; }

bool Log::Contains(std::string_view text) {
  for (const auto& l : State().lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

int Log::Count(std::string_view line) {
  int n = 0;
  for (const auto& l : State().lines)
    if (l == line) ++n;
  return n;
}

}  // namespace platform
