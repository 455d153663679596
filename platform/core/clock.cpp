// The monotonic, wall and virtual clocks behind ticks and the date.
#include "clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/core/machine.h"

namespace pc {

namespace {

using namespace std::chrono;

// The clock's state lives in the machine object, so all functions here share one mode and one
// virtual time.
ClockState& state() { return machine().clock; }

constexpr std::int64_t kMsPerDay = 86400000;

// Milliseconds of a date and time counted from 1970-01-01 00:00, local time as given.
std::int64_t toMilliseconds(const DateTime& t) {
  sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} / std::chrono::day{static_cast<unsigned>(t.day)}};
  return day.time_since_epoch().count() * kMsPerDay + ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL +
         t.hundredths * 10LL;
}

DateTime fromMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  // Division truncates towards zero, so a time before 1970 needs a borrowed day: -1 ms gives day
  // 0, rest -1, and then day -1, rest 86399999, which is 1969-12-31 23:59:59.99.
  if (rest < 0) {
    rest += kMsPerDay;
    --days;
  }
  year_month_day ymd{sys_days{std::chrono::days{days}}};
  DateTime t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.hundredths = static_cast<int>(rest / 10 % 100);
  return t;
}

}  // namespace

std::int64_t elapsedMilliseconds() {
  const ClockState& s = state();
  if (s.isVirtual) return s.virtualMs;
  return duration_cast<milliseconds>(steady_clock::now() - s.origin).count();
}

namespace {

// Ticks per millisecond as a ratio of integers, 1193182 / 65536000; 1000 ms give 18 whole ticks.
constexpr std::int64_t kTicksPerRate = 1193182, kMsPerRate = 65536 * 1000;

}  // namespace

std::int64_t biosTicks() { return elapsedMilliseconds() * kTicksPerRate / kMsPerRate; }

std::int64_t millisecondsUntilTick(std::int64_t tick) {
  // Rounds up, as the inverse of the rounding down in biosTicks: tick 1 gives 55 ms, where the
  // count is 1, while at 54 ms it is still 0. Rounding down would end a wait one millisecond
  // early.
  const std::int64_t at = (tick * kMsPerRate + kTicksPerRate - 1) / kTicksPerRate;  // its first millisecond
  return std::max<std::int64_t>(0, at - elapsedMilliseconds());
}

DateTime localDateTime() {
  const ClockState& s = state();
  // The date is derived from the fixed start plus the virtual milliseconds, so it moves in step
  // with the ticks and carries over midnight, month and year ends. No time zone rule is applied.
  if (s.isVirtual) return fromMilliseconds(toMilliseconds(s.virtualStart) + s.virtualMs);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  DateTime t;
  // The C library counts years from 1900 and months from 0.
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.hundredths = static_cast<int>(now.tv_nsec / 10000000);
  return t;
}

void useVirtualClock(const DateTime& start) {
  ClockState& s = state();
  s.isVirtual = true;
  s.virtualMs = 0;
  s.virtualStart = start;
}

void advanceClock(std::int64_t milliseconds) {
  ClockState& s = state();
  // Zero and negative steps are ignored, so virtual time cannot run backwards.
  if (s.isVirtual && milliseconds > 0) s.virtualMs += milliseconds;
}

// Only the mode changes: elapsed time is again measured from the stored origin, not continued from
// the virtual value.
void useRealClock() { state().isVirtual = false; }

}  // namespace pc
