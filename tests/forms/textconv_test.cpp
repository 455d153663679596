/*
 * Pins the text and number conversions of the forms code by exact results, including blank,
 * malformed and out-of-range input. The parsing tests and several formatting tests walk a local
 * table of cases and put the input into the failure message, since all rows share one assertion.
 * The parsers return a number for bad text instead of reporting an error, so the tables also fix
 * which bad texts give 0 and which keep their leading number.
 */
#include "forms/textconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/real48.h"

namespace {

TEST(TextToInteger, Table) {
  struct Case {
    std::string in;
    int out;
  };
  // A blank may follow a plus sign but not a minus: "  + 42" gives 42, "- 5" gives 0. Trailing
  // letters keep the number before them, yet a minus inside the digits spoils it all, so "1-2"
  // gives 0.
  const Case cases[] = {
      {"  +42", 42},
      {"  + 42", 42},
      {"1,234", 1234},
      {"12.7", 12},
      {"4 2", 4},
      {"12abc", 12},
      {"1-2", 0},
      {"-", 0},
      {"", 0},
      {"- 5", 0},
      {"99999", 32767},
      {"-99999", -32768},
      {" 7", 7},
      {"-3", -3},
      {"abc", 0},
      // Beyond 32 bits the value is limited, not lost.
      {"99999999999", 32767},
      {"-99999999999", -32768},
      {"2147483648", 32767},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TextToInteger(c.in), c.out) << "input '" << c.in << "'";
}

TEST(TextToWord, Table) {
  struct Case {
    std::string in;
    unsigned out;
  };
  // Limits apply at both ends: -5 becomes 0 and 70000 becomes 65535. Commas are skipped wherever
  // they stand, so "12,3" reads as 123.
  const Case cases[] = {
      {"-5", 0}, {"70000", 65535}, {"65535", 65535}, {" +12,3", 123}, {"99999999999", 65535}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TextToWord(c.in), c.out) << "input '" << c.in << "'";
}

TEST(TextToReal, Table) {
  struct Case {
    std::string in;
    long double out;
  };
  // The rules differ from those for integers: "- 5" is -5 here, and "1-2" keeps its 1. A second
  // decimal point still gives 0, and an exponent is ignored. The fractions used are exact in
  // binary, which lets the loop compare with plain equality.
  const Case cases[] = {
      {"-.5", -0.5L},
      {".25", 0.25L},
      {"5.", 5.0L},
      {"1-2", 1.0L},
      {"1.2.3", 0.0L},
      {"1.5E3", 1.5L},
      {"1,000.5", 1000.5L},
      {"", 0.0L},
      {"   -  7.25", -7.25L},
      {"abc", 0.0L},
      {"- 5", -5.0L},
      {"+ .5", 0.5L},
      {"-", 0.0L},
      {"12 34", 12.0L},
      {"        100.00000", 100.0L},
      // Beyond the 6-byte real the value is limited to its largest.
      {std::string(40, '9'), pc::kReal48Max},
      {"-" + std::string(40, '9'), -pc::kReal48Max},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TextToReal(c.in), c.out) << "input '" << c.in << "'";
}

TEST(TextToReal, NegativeZeroComesOutAsPlainZero) {
  for (const char* in : {"-0", "-.", "-0.0", "-0,000"}) {
    const long double x = forms::TextToReal(in);
    EXPECT_EQ(x, 0.0L) << in;
    // Negative zero compares equal to 0.0, so only the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(x)) << in;
    EXPECT_EQ(forms::RealToText(x, 5, 2), " 0.00") << in;
  }
}

TEST(TextToLongint, Table) {
  struct Case {
    std::string in;
    long out;
  };
  // The fraction is cut toward zero, not rounded: -12.9 gives -12.
  const Case cases[] = {
      {"12.9", 12},
      {"-12.9", -12},
      {"3e10", 3},
      {"9999999999", 2147483647},
      {"-9999999999", -2147483647L - 1},
      {"2147483647.9", 2147483647},
      {"x", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TextToLongint(c.in), c.out) << "input '" << c.in << "'";
}

TEST(RealToText, Table) {
  struct Case {
    long double x;
    int width, decimals;
    std::string out;
  };
  // The width is a minimum: 12345.6 fills seven columns though four were asked for.
  const Case cases[] = {
      {3.5L, 8, 3, "   3.500"},
      {-0.25L, 6, 2, " -0.25"},
      {12345.6L, 4, 1, "12345.6"},
      {2.0L, 0, 0, "2"},
      // Exact halves round away from zero; a negative that rounds to zero has no sign.
      {2.5L, 0, 0, "3"},
      {-2.5L, 3, 0, " -3"},
      {0.125L, 5, 2, " 0.13"},
      {-0.001L, 6, 2, "  0.00"},
      {pc::Real48(1234.56789L), 15, 5, "     1234.56789"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::RealToText(c.x, c.width, c.decimals), c.out)
        << c.x << " width " << c.width << " decimals " << c.decimals;
}

TEST(IntegerToText, RightAlignedNeverCut) {
  EXPECT_EQ(forms::IntegerToText(-5, 3), " -5");
  EXPECT_EQ(forms::IntegerToText(200, 3), "200");
  EXPECT_EQ(forms::IntegerToText(-2147483647L - 1, 4), "-2147483648");
  EXPECT_EQ(forms::IntegerToText(7, 0), "7");
}

TEST(BlanksAndRepeatChar, CountsAreLimitedToAString) {
  EXPECT_EQ(forms::Blanks(0), "");
  EXPECT_EQ(forms::Blanks(-3), "");
  EXPECT_EQ(forms::Blanks(300), std::string(255, ' '));
  EXPECT_EQ(forms::Blanks(4), "    ");
  EXPECT_EQ(forms::RepeatChar('*', 3), "***");
  EXPECT_EQ(forms::RepeatChar('*', -1), "");
}

TEST(Trims, DropBlanksOnly) {
  EXPECT_EQ(forms::TrimLeft("   ab "), "ab ");
  EXPECT_EQ(forms::TrimLeft("    "), "");
  EXPECT_EQ(forms::TrimLeft("\tx"), "\tx");
  EXPECT_EQ(forms::TrimRight(" ab   "), " ab");
  EXPECT_EQ(forms::TrimRight("x\t"), "x\t");
  EXPECT_EQ(forms::TrimRight("   "), "");
}

TEST(HexStr, Table) {
  struct Case {
    long value;
    int digits;
    std::string out;
  };
  // The lowest digits are kept, so 255 in one digit is "F". The digit count is held between 1 and
  // 8: 0 and -2 give one digit, 9 gives eight.
  const Case cases[] = {
      {255, 4, "00FF"},    {255, 1, "F"}, {65535, 0, "F"},   {-1, 8, "FFFFFFFF"}, {0x12345678, 9, "12345678"},
      {0xB800, 4, "B800"}, {0, 3, "000"}, {0x1234, -2, "4"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::HexStr(static_cast<std::int32_t>(c.value), c.digits), c.out)
        << c.value << " with " << c.digits << " digits";
}

}  // namespace
