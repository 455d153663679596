// DUNO's parameters and its absorption and dispersion sum.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/near.h"
#include "platform/core/textio.h"
#include "tools/duno/duno.h"

namespace {

// One line at 100 with intensity 1 and width 1.
const std::vector<tools::LineRow> kOneLine = {{100.0L, 1.0L, 1.0L}};

// Here p is a fraction, 1 for pure absorption and 0 for pure dispersion. The cut-off is a distance
// in x, so 30 means thirty widths of kOneLine.
long double at(const std::vector<tools::LineRow>& lines, long double x, long double p, long double cutoff = 30) {
  return duno::LorentzSum(lines, x, p, cutoff);
}

TEST(LorentzSum, AbsorptionDispersionAndTheirMix) {
  struct Case {
    long double p, x, ratio;  // y(x) / y(peak)
    long double peakX;
  };
  const Case cases[] = {
      {1, 99, 0.2L, 100}, {1, 97, 1 / 37.0L, 100},   {1, 103, 1 / 37.0L, 100}, {0, 101, 1, 101},       {0, 99, -1, 101},
      {0, 100, 0, 101},   {0, 98, -10 / 17.0L, 101}, {0.5L, 99, -0.2L, 100},   {0.5L, 101, 0.6L, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "p " << static_cast<double>(c.p) << " x " << static_cast<double>(c.x));
    EXPECT_REAL_NEAR(at(kOneLine, c.x, c.p) / at(kOneLine, c.peakX, c.p), c.ratio, 1e-11);
  }
  // The absorption line has height I / (pi w).
  EXPECT_REAL_NEAR(at(kOneLine, 100, 1), 1 / 3.14159265358979323846L, 1e-12);
}

TEST(LorentzSum, LinesBeyondTheCutOffAddNothing) {
  EXPECT_REAL_NEAR(at(kOneLine, 70, 1) / at(kOneLine, 100, 1), 1 / 3601.0L, 1e-12);
  EXPECT_EQ(at(kOneLine, 69, 1), 0);
  EXPECT_EQ(at(kOneLine, 131, 1), 0);
  // The widest line sets the cut-off for all: a narrow line 40 Hz away still counts
  // when 30 widest widths reach it.
  const std::vector<tools::LineRow> two = {{100.0L, 1.0L, 0.5L}, {300.0L, 1.0L, 2.0L}};
  EXPECT_GT(at(two, 140, 1, 60), 0);
  EXPECT_EQ(at(two, 140, 1, 30), 0);
}

}  // namespace
