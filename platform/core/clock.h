// The clock: BIOS ticks, elapsed milliseconds, and the local date and time of day.
//
// Ticks count at the BIOS rate (1193182 / 65536, about 18.2 a second) from a monotonic
// clock; they and the milliseconds start near 0 when the program first asks, and never
// go back when the wall clock is set. Date and time of day come from local time.
//
// Virtual mode, for tests and the headless screen backend: useVirtualClock fixes the
// date and time to `start` and the ticks and milliseconds to 0; from then on time moves
// only by advanceClock, which moves all of them together. advanceClock does nothing
// while the real clock runs.
#pragma once

#include <cstdint>

namespace pc {

struct DateTime {
  int year = 1980;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

std::int64_t elapsedMilliseconds();
std::int64_t biosTicks();
// The milliseconds from now until biosTicks() reaches `tick`; 0 when it has.
std::int64_t millisecondsUntilTick(std::int64_t tick);
DateTime localDateTime();

void useVirtualClock(const DateTime& start);
void advanceClock(std::int64_t milliseconds);
void useRealClock();

}  // namespace pc
