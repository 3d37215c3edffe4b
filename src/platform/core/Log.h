// The debug log: one line per message, kept in memory (tests read it), written to the log file,
// and echoed to stderr when verbose. Debug lines (a developer's traces) reach the file and
// stderr only when verbose.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Opens (appends to) the log file; an unwritable path logs a warning and keeps memory/stderr.
  static void OpenFile(const std::string& path);
  static void CloseFile();
  static void SetVerbose(bool verbose);
  static bool Verbose();

  // The in-memory copy: every message since the last Clear(), without level prefixes.
  static const std::vector<std::string>& Lines();
  static bool Contains(std::string_view text);   // some line contains text
  static int Count(std::string_view line);       // lines equal to line
  static void Clear();
  static int ErrorCount();    // errors since the last Clear()
  // Memory is capped so a long run cannot grow without bound; the oldest half is dropped.
  static constexpr size_t MAX_LINES = 200000;
};

}  // namespace platform
