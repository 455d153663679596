/*
 * Checks the six-byte real type against long double: the exact bytes stored, rounding, the way
 * back from bytes, and the exit codes on overflow and NaN. Values are rounded when stored, while
 * sums are computed in long double. The conversions to whole numbers are checked at the edges of
 * their range.
 */
#include "platform/core/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

std::string hex(const pc::Real48Bytes& b) {
  std::string s;
  // Two digits, a blank and the closing NUL.
  char part[4];
  for (std::uint8_t x : b) {
    std::snprintf(part, sizeof part, "%02X ", x);
    s += part;
  }
  return s;
}

TEST(Real48, StoresTheSixByteValue) {
  struct Case {
    long double value;
    const char* bytes;
    long double stored;
  };
  // The first byte is the exponent plus 129, and the top bit of the last is the sign: 0.1 is 1.6 *
  // 2^-4, so it starts with 125 = 7D. With 39 stored mantissa bits the step at 1.0 is 2^-39, which
  // makes 1 + 2^-40 a tie.
  const Case cases[] = {
      {1.0L, "81 00 00 00 00 00 ", 1.0L},
      {-1.0L, "81 00 00 00 00 80 ", -1.0L},
      {0.1L, "7D CD CC CC CC 4C ", 0x1.999999999ap-4L},
      {1.0L / 3, "7F AB AA AA AA 2A ", 0x1.5555555556p-2L},
      {0.0L, "00 00 00 00 00 00 ", 0.0L},
      {-0.0L, "00 00 00 00 00 00 ", 0.0L},
      {1e-39L, "00 00 00 00 00 00 ", 0.0L},  // below the smallest: 0
      {pc::kReal48Min, "01 00 00 00 00 00 ", pc::kReal48Min},
      {pc::kReal48Max, "FF FF FF FF FF 7F ", pc::kReal48Max},
      {2.0L - 0x1p-41L, "82 00 00 00 00 00 ", 2.0L},                 // rounds up into the next exponent
      {1.0L + 0x1p-40L, "81 00 00 00 00 00 ", 1.0L},                 // tie, even mantissa stays
      {1.0L + 3 * 0x1p-40L, "81 02 00 00 00 00 ", 1.0L + 0x1p-38L},  // tie, odd rounds up
  };
  for (const Case& c : cases) {
    pc::Real48 r = c.value;
    EXPECT_EQ(hex(r.bytes()), c.bytes) << static_cast<double>(c.value);
    EXPECT_EQ(static_cast<long double>(r), c.stored) << static_cast<double>(c.value);
    // Zero must come back without a sign, even from -0.0.
    EXPECT_FALSE(std::signbit(static_cast<long double>(r)) && r == 0);
  }
}

TEST(Real48, RoundTripsThroughBytes) {
  for (long double v : {1.0L / 3, 0.1L, 1e38L, -1e38L, 1e-38L, 3e-39L, 123.456L, -7.0L}) {
    pc::Real48 r = v;
    EXPECT_EQ(static_cast<long double>(pc::Real48::fromBytes(r.bytes())), static_cast<long double>(r))
        << static_cast<double>(v);
    // Half a step, 2^-40, is the largest relative error of rounding to nearest.
    EXPECT_LE(std::fabs(r - v), std::fabs(v) * 0x1p-40L) << static_cast<double>(v);
  }
}

TEST(Real48, ArithmeticRoundsWhenStored) {
  pc::Real48 a = 1.0L;
  a /= 3;
  EXPECT_EQ(static_cast<long double>(a), 0x1.5555555556p-2L);
  long double sum = a + a;  // computed in long double
  EXPECT_EQ(sum, 2 * 0x1.5555555556p-2L);
}

TEST(Real48, OverflowIsError205) {
  // The statement runs in a child process, so the exit does not end the test program.
  EXPECT_EXIT(pc::Real48(1e39L), testing::ExitedWithCode(205), "");
  // The step at the maximum is 2^87; adding half of it makes a tie with an odd mantissa, which
  // rounds up out of range.
  EXPECT_EXIT(pc::Real48(pc::kReal48Max + 0x1p86L), testing::ExitedWithCode(205), "");  // rounds up
  EXPECT_EXIT(
      {
        pc::Real48 r = 1e30L;
        r *= 1e10L;
      },
      testing::ExitedWithCode(205), "");
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  // Braces are needed: with parentheses the statement would declare a variable named nan.
  EXPECT_EXIT(pc::Real48{nan}, testing::ExitedWithCode(207), "");
}

// Halves round away from zero here, unlike the ties to even on storing. The range applies to the
// result: 2147483647.9 truncates into it, 2147483647.5 rounds out of it.
TEST(Real48, CheckedWholeNumbers) {
  EXPECT_EQ(pc::truncToLongint(-2.7L), -2);
  EXPECT_EQ(pc::truncToLongint(2147483647.9L), 2147483647);
  EXPECT_EQ(pc::roundToLongint(2.5L), 3);
  EXPECT_EQ(pc::roundToLongint(-2.5L), -3);
  EXPECT_EQ(pc::roundToLongint(-2147483648.4L), INT32_MIN);
  EXPECT_EXIT(pc::truncToLongint(3e9L), testing::ExitedWithCode(207), "");
  EXPECT_EXIT(pc::roundToLongint(2147483647.5L), testing::ExitedWithCode(207), "");
  EXPECT_EXIT(pc::truncToLongint(std::numeric_limits<long double>::quiet_NaN()), testing::ExitedWithCode(207), "");
}

}  // namespace
