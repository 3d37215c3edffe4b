// Wall-clock dates for daily rewards and ad pacing; replaceable in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct DateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int dayOfWeek = 4;    // 0 = Sunday
  int dayOfYear = 1;    // 1..366
  int64_t unixSeconds = 0;  // the instant, whatever the time zone

  // The calendar day as yyyymmdd: one number a day, in the days' order, readable in a stored file.
  int32_t DayStamp() const { return year * 10000 + month * 100 + day; }
};

class Clock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();
  // The instant in milliseconds, for pacing that must not round to whole seconds.
  static int64_t UtcNowMillis();
  // Tests fix the instant and the local offset; pass nullptr to return to the system clock.
  static void SetSource(std::function<int64_t()> unixSecondsSource, int localOffsetSeconds = 0);
  static void SetSourceMillis(std::function<int64_t()> unixMillisSource, int localOffsetSeconds = 0);
  static void UseSystem();
  static DateTime FromUnix(int64_t unixSeconds, int offsetSeconds);
  static int LocalOffsetSeconds();  // the system's offset from UTC now
  // "YYYY-MM-DDTHH:MM:SS" as seconds from 1970-01-01T00:00:00 of the same calendar (no time
  // zone applied); nothing for any other text or an impossible date (2026-02-30, hour 24).
  static std::optional<int64_t> ParseCalendarTime(const std::string& text);
  // The calendar clock starts at that local moment and runs on with `elapsedSeconds`.
  static void StartAt(int64_t localCalendarSeconds, std::function<double()> elapsedSeconds);
  // The system's offset from UTC at a local calendar moment (seconds of ParseCalendarTime).
  static int OffsetAtLocal(int64_t localCalendarSeconds);
};

}  // namespace platform
