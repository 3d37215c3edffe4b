// Calendar parts from Unix time (proleptic Gregorian, no locale involved).
#include "platform/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {
// Holds one process-wide time source and converts instants to calendar fields and back. UtcNow,
// LocalNow and UtcNowMillis read through NowMillis, which uses the replacement source while one is
// set and the system clock otherwise. Replacements end up in SetSourceMillis: SetSource wraps a
// source of seconds, and StartAt builds one from a start moment and an elapsed-time function.
// LocalOffsetSeconds and OffsetAtLocal ask the system whatever source is set.
struct ClockSource {
  std::function<int64_t()> nowMillis;
  int offset = 0;
  bool fixed = false;
};
ClockSource& Source() {
  static ClockSource s;
  return s;
}
int64_t SystemNowMillis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
// Whole seconds, rounded down also before 1970.
int64_t FloorSeconds(int64_t millis) { return millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000); }
int64_t NowMillis() {
  auto& s = Source();
  return s.fixed ? s.nowMillis() : SystemNowMillis();
}
int64_t SystemNow() { return FloorSeconds(SystemNowMillis()); }
// Seconds to add to UTC for local time at instant t, daylight saving included, so it can differ
// between summer and winter.
int SystemOffset(int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm local{};
  localtime_r(&tt, &local);
  return static_cast<int>(local.tm_gmtoff);
}
}  // namespace

DateTime Clock::FromUnix(int64_t t, int offsetSeconds) {
  int64_t s = t + offsetSeconds;
  // Rounds down before 1970 too, which keeps secs in 0..86399: s = -1 gives day -1 and secs 86399,
  // that is 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  int64_t secs = s - days * 86400;
  DateTime d;
  d.unixSeconds = t;
  d.hour = static_cast<int>(secs / 3600);
  d.minute = static_cast<int>(secs % 3600 / 60);
  d.second = static_cast<int>(secs % 60);
  // The remainder is -6..6, so adding 11 (4 for Thursday plus 7) keeps it positive: day -1 gives
  // 10 % 7 = 3, Wednesday.
  d.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  // Civil-from-days (Howard Hinnant's public-domain algorithm).
  int64_t z = days + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  // Years here start on 1 March, which puts the leap day last; mp 0 is March and 11 is February,
  // so January and February belong to the next calendar year. For day 0, doy is 306 and mp 10,
  // hence 1 January 1970.
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(d.month <= 2 ? y + 1 : y);
  static const int cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  d.dayOfYear = cumulative[d.month - 1] + d.day + (leap && d.month > 2 ? 1 : 0);
  return d;
}

DateTime Clock::UtcNow() { return FromUnix(FloorSeconds(NowMillis()), 0); }

DateTime Clock::LocalNow() {
  int64_t t = FloorSeconds(NowMillis());
  return FromUnix(t, Source().fixed ? Source().offset : SystemOffset(t));
}

int64_t Clock::UtcNowMillis() { return NowMillis(); }

void Clock::SetSource(std::function<int64_t()> source, int localOffsetSeconds) {
  // An empty function must go on as null: wrapped in the lambda below it would count as a source
  // and throw when called.
  if (!source) {
    SetSourceMillis(nullptr, localOffsetSeconds);
    return;
  }
  SetSourceMillis([seconds = std::move(source)] { return seconds() * 1000; }, localOffsetSeconds);
}

void Clock::SetSourceMillis(std::function<int64_t()> source, int localOffsetSeconds) {
  auto& s = Source();
  // Tested before the move, which leaves source in an unspecified state.
  s.fixed = static_cast<bool>(source);
  s.nowMillis = std::move(source);
  s.offset = localOffsetSeconds;
}

void Clock::UseSystem() { SetSource(nullptr); }

int Clock::LocalOffsetSeconds() { return SystemOffset(SystemNow()); }

std::optional<int64_t> Clock::ParseCalendarTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, used = 0;
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  // sscanf alone would also take signs and leading blanks, such as "+1" for a month.
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &sec, &used) != 6 || used != 19)
    return std::nullopt;
  if (y < 1970 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (d > lengths[mo - 1] + (mo == 2 && leap ? 1 : 0)) return std::nullopt;
  // Days-from-civil (Howard Hinnant's public-domain algorithm), the inverse of FromUnix.
  int64_t yy = mo <= 2 ? y - 1 : y;
  int64_t era = yy / 400;
  int64_t yoe = yy - era * 400;
  int64_t doy = (153 * (mo > 2 ? mo - 3 : mo + 9) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  int64_t days = era * 146097 + doe - 719468;
  return days * 86400 + h * 3600 + mi * 60 + sec;
}

int Clock::OffsetAtLocal(int64_t localCalendarSeconds) { return SystemOffset(localCalendarSeconds); }

void Clock::StartAt(int64_t localCalendarSeconds, std::function<double()> elapsedSeconds) {
  int offset = SystemOffset(localCalendarSeconds);
  // Undoes the offset that LocalNow adds back: calendar second 7200 at offset 3600 starts at
  // instant 3600 and reads as 7200 again.
  int64_t start = localCalendarSeconds - offset;
  SetSource([start, elapsed = std::move(elapsedSeconds)] { return start + static_cast<int64_t>(elapsed()); }, offset);
}

}  // namespace platform
