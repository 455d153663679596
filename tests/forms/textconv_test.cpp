#include "forms/textconv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextToInteger, Table) {
  struct Case { std::string in; int out; };
  const Case cases[] = {
      {"  + 42", 42}, {"1,234", 1234}, {"12.7", 12},  {"4 2", 4},        {"12abc", 12},
      {"1-2", 0},     {"-", 0},        {"99999", 32767}, {"-99999", -32768}, {"", 0},
      {" 7", 7},      {"-3", -3},      {"99999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TextToInteger(c.in), c.out) << "input '" << c.in << "'";
}

TEST(TextToReal, Table) {
  struct Case { std::string in; long double out; };
  const Case cases[] = {
      {"-.5", -0.5L},  {".25", 0.25L}, {"5.", 5.0L},   {"1-2", 1.0L},     {"1.2.3", 0.0L},
      {"1.5E3", 1.5L}, {"1,000.5", 1000.5L}, {"", 0.0L}, {"   -  7.25", -7.25L}, {"abc", 0.0L},
      {"        100.00000", 100.0L},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::TextToReal(c.in), c.out) << "input '" << c.in << "'";
}

TEST(TrimLeft, DropsBlanksOnly) {
  EXPECT_EQ(forms::TrimLeft("   ab "), "ab ");
  EXPECT_EQ(forms::TrimLeft("    "), "");
  EXPECT_EQ(forms::TrimLeft("\tx"), "\tx");
}

}  // namespace
