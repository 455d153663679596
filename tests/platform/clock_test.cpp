#include "platform/core/clock.h"

#include <gtest/gtest.h>

namespace {

using ClockTest = testing::Test;

std::string text(const pc::DateTime& t) {
  char s[40];
  std::snprintf(s, sizeof s, "%04d-%02d-%02d %02d:%02d:%02d.%02d", t.year, t.month, t.day, t.hour, t.minute, t.second,
                t.hundredths);
  return s;
}

TEST_F(ClockTest, VirtualClockMovesOnlyWhenAdvanced) {
  pc::useVirtualClock({1992, 2, 28, 23, 59, 59, 50});
  EXPECT_EQ(pc::biosTicks(), 0);
  EXPECT_EQ(text(pc::localDateTime()), "1992-02-28 23:59:59.50");
  pc::advanceClock(500);
  EXPECT_EQ(text(pc::localDateTime()), "1992-02-29 00:00:00.00");  // leap day
  EXPECT_EQ(pc::elapsedMilliseconds(), 500);
  // Part ticks are cut off, not rounded: 500 ms is 9.10 ticks, 1 s is 18.21, and 3601 s is
  // 65561.65, which must give 65561.
  EXPECT_EQ(pc::biosTicks(), 9);
  pc::advanceClock(500);
  EXPECT_EQ(pc::biosTicks(), 18);
  pc::advanceClock(3600 * 1000);
  EXPECT_EQ(pc::biosTicks(), 65561);  // 3601 s at 1193182/65536 Hz
  EXPECT_EQ(text(pc::localDateTime()), "1992-02-29 01:00:00.50");
}

// A wait of millisecondsUntilTick(t) ends in the first millisecond of tick t, never one
// before it; for a tick that has come, there is nothing to wait.
TEST_F(ClockTest, MillisecondsUntilATickReachItExactly) {
  pc::useVirtualClock({});
  pc::advanceClock(7);
  for (std::int64_t tick = 1; tick <= 400; ++tick) {
    const std::int64_t wait = pc::millisecondsUntilTick(tick);
    pc::advanceClock(wait - 1);
    EXPECT_EQ(pc::biosTicks(), tick - 1) << tick;
    pc::advanceClock(1);
    EXPECT_EQ(pc::biosTicks(), tick) << tick;
    EXPECT_EQ(pc::millisecondsUntilTick(tick), 0);
    EXPECT_EQ(pc::millisecondsUntilTick(tick - 1), 0);
  }
  pc::useRealClock();
}

TEST_F(ClockTest, RealClockRunsForward) {
  std::int64_t before = pc::elapsedMilliseconds();
  pc::advanceClock(100000);  // no effect on the real clock
  EXPECT_LT(pc::elapsedMilliseconds() - before, 100000);
  EXPECT_GE(pc::elapsedMilliseconds(), before);
  pc::DateTime now = pc::localDateTime();
  EXPECT_GE(now.year, 2020);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31) << text(now);
}

}  // namespace
