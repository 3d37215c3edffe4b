// Calendar parts from Unix time (proleptic Gregorian, no locale involved).
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {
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
int SystemOffset(int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm local{};
  localtime_r(&tt, &local);
  return static_cast<int>(local.tm_gmtoff);
}
}  // namespace

DateTime Clock::FromUnix(int64_t t, int offsetSeconds) {
  int64_t s = t + offsetSeconds;
  int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
  int64_t secs = s - days * 86400;
  DateTime d;
  d.unixSeconds = t;
  d.hour = static_cast<int>(secs / 3600);
  d.minute = static_cast<int>(secs % 3600 / 60);
  d.second = static_cast<int>(secs % 60);
  d.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  // Civil-from-days (Howard Hinnant's public-domain algorithm).
  int64_t z = days + 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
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
  if (!source) {
    SetSourceMillis(nullptr, localOffsetSeconds);
    return;
  }
  SetSourceMillis([seconds = std::move(source)] { return seconds() * 1000; }, localOffsetSeconds);
}

void Clock::SetSourceMillis(std::function<int64_t()> source, int localOffsetSeconds) {
  auto& s = Source();
  s.fixed = static_cast<bool>(source);
  s.nowMillis = std::move(source);
  s.offset = localOffsetSeconds;
}

void Clock::UseSystem() { SetSource(nullptr); }

int Clock::LocalOffsetSeconds() { return SystemOffset(SystemNow()); }

}  // namespace platform
