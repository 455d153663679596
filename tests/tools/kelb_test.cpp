// KELB's parameters and band model.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/near.h"
#include "platform/core/textio.h"
#include "tools/kelb/kelb.h"

namespace {

// Lines of intensity 1 and one common width, kept in the order given; nothing here sorts them, so
// callers list the frequencies in ascending order.
std::vector<tools::LineRow> linesAt(const std::vector<long double>& frequencies, long double width = 1) {
  std::vector<tools::LineRow> lines;
  for (long double f : frequencies) lines.push_back({f, 1.0L, width});
  return lines;
}

// Lets a stored Real48 be compared with a plain literal. Equality works for the edges used here,
// such as 115.5, because their binary fractions are short.
long double ld(pc::Real48 v) { return v; }

TEST(BuildBandModel, OneLineInsideTheWindowIsOneBandWithGapsOnBothSides) {
  const auto lines = linesAt({100});
  const kelb::BandModel m = kelb::BuildBandModel(lines, 0, 200, 30);
  ASSERT_EQ(m.bands.size(), 1u);
  EXPECT_EQ(ld(m.bands[0].lo), 85);
  EXPECT_EQ(ld(m.bands[0].hi), 115);
  ASSERT_EQ(m.gaps.size(), 2u);
  EXPECT_EQ(ld(m.gaps[0].end), 85);
  EXPECT_EQ(ld(m.gaps[1].start), 115);
  EXPECT_EQ(ld(m.totalBand), 30);
  EXPECT_EQ(ld(m.totalGap), 170);
  EXPECT_EQ(m.mode, 3);
  EXPECT_TRUE(m.leadingPoint && m.trailingPoint);
  // N - 2 band points, the two end points making N.
  EXPECT_EQ(kelb::BandPointCounts(m, 62), std::vector<int>{60});
}

TEST(BuildBandModel, LinesExactlyOneBandWidthApartStayTogether) {
  const auto together = linesAt({100, 130});
  kelb::BandModel m = kelb::BuildBandModel(together, 0, 300, 30);
  ASSERT_EQ(m.bands.size(), 1u);
  EXPECT_EQ(ld(m.bands[0].lo), 85);
  EXPECT_EQ(ld(m.bands[0].hi), 145);
  EXPECT_EQ(kelb::BandPointCounts(m, 101), std::vector<int>{99});

  const auto apart = linesAt({100, 130.5L});
  m = kelb::BuildBandModel(apart, 0, 300, 30);
  ASSERT_EQ(m.bands.size(), 2u);
  EXPECT_EQ(m.gaps.size(), 3u);
  EXPECT_EQ(ld(m.bands[0].hi), 115);
  EXPECT_EQ(ld(m.bands[1].lo), 115.5L);
  EXPECT_EQ(ld(m.bands[1].hi), 145.5L);
  EXPECT_EQ(m.bands[1].first, 1u);
  // Trunc(99 x 30 / 60) for the first, the rest for the last.
  EXPECT_EQ(kelb::BandPointCounts(m, 101), (std::vector<int>{49, 50}));
}

TEST(BuildBandModel, BandsAreCutAtTheWindowAndTheModeFollows) {
  struct Case {
    long double line, lo, hi;
    int mode;
    bool leading, trailing;
  };
  const Case cases[] = {
      {5, 0, 20, 2, false, true},       // cut at plotLo: no leading point
      {195, 180, 200, 2, true, false},  // cut at plotHi
      {100, 90, 110, 1, false, false},  // the band covers the window (90..110)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.line));
    const auto lines = linesAt({c.line});
    const long double plotLo = c.mode == 1 ? 90 : 0, plotHi = c.mode == 1 ? 110 : 200;
    const kelb::BandModel m = kelb::BuildBandModel(lines, plotLo, plotHi, 30);
    EXPECT_EQ(ld(m.bands[0].lo), c.lo);
    EXPECT_EQ(ld(m.bands[0].hi), c.hi);
    EXPECT_EQ(m.mode, c.mode);
    EXPECT_EQ(m.leadingPoint, c.leading);
    EXPECT_EQ(m.trailingPoint, c.trailing);
  }
  // Mode 1 gives the only band all N points, mode 2 one less for its end point.
  const auto one = linesAt({100});
  EXPECT_EQ(kelb::BandPointCounts(kelb::BuildBandModel(one, 90, 110, 30), 21), std::vector<int>{21});
  EXPECT_EQ(kelb::BandPointCounts(kelb::BuildBandModel(linesAt({5}), 0, 200, 30), 21), std::vector<int>{20});
}

// The bands' points and the end points make exactly the budget N in every mode, however
// the truncation of the shares falls: the count shown is the count written, and 2001 at
// most for the shell's 2000 steps.
TEST(BandPointCounts, BandsAndEndPointsMakeTheBudget) {
  for (int i = 1; i <= 2000; ++i) {
    SCOPED_TRACE(i);
    std::vector<long double> frequencies;
    for (int k = 0; k <= i % 7; ++k) frequencies.push_back(100 + k * (31 + i % 13) + k * k * 0.37L);
    const long double width = 0.3L + i * 0.0007L;
    const kelb::BandModel m = kelb::BuildBandModel(linesAt(frequencies, width), i % 3 == 0 ? 90 : 0,
                                                   i % 4 == 0 ? 110 + 40 * (i % 7) : 1000, width * (i % 40 + 1));
    if (!kelb::BandsHaveWidth(m)) continue;
    const int budget = 10 + i % 1991;
    const std::vector<int> counts = kelb::BandPointCounts(m, budget);
    ASSERT_EQ(counts.size(), m.bands.size());
    int total = m.leadingPoint + m.trailingPoint;
    for (int n : counts) {
      EXPECT_GE(n, 0);
      total += n;
    }
    EXPECT_EQ(total, budget);
  }
}

// Why bands cannot be made: no band width, lines out of order, or lines only beyond the
// plot window, which the line window must overlap.
TEST(BandProblem, NamesTheReason) {
  struct Case {
    std::vector<long double> lines;
    long double bandWidth;
    const char* text;
  } cases[] = {
      {{100}, 30, ""},
      {{100}, 0, "The bands have no width in the plot window, nothing saved, press any key..."},
      {{150, 100}, 30, "The lines are not in ascending order, nothing saved, press any key..."},
      {{300}, 30, "No band in the plot window: the line window must overlap it, press any key..."},
      {{210}, 30, ""},  // its band reaches into the window
  };
  for (const Case& c : cases) {
    const auto lines = linesAt(c.lines);
    EXPECT_EQ(kelb::BandProblem(lines, kelb::BuildBandModel(lines, 0, 200, c.bandWidth), c.bandWidth), c.text)
        << static_cast<double>(c.lines[0]);
  }
}

TEST(BandPoints, SumOnlyTheBandsOwnLinesFromEdgeToEdge) {
  const auto lines = linesAt({100, 140});
  const kelb::BandModel m = kelb::BuildBandModel(lines, 0, 300, 30);
  ASSERT_EQ(m.bands.size(), 2u);
  const auto points = kelb::BandPoints(lines, m.bands[0], 61);
  ASSERT_EQ(points.size(), 61u);
  EXPECT_EQ(ld(points.front().x), 85);
  EXPECT_EQ(ld(points[30].x), 100);
  EXPECT_EQ(ld(points.back().x), 115);
  // Area-normalised: 2 I / (pi w) at the line, a fifth of it one width away, and the
  // line at 140 adds nothing although its tail reaches here.
  const long double top = 2 / 3.14159265358979323846L;
  EXPECT_REAL_NEAR(ld(points[30].y), top, 1e-11);
  EXPECT_REAL_NEAR(ld(points[28].y), top / 5, 1e-11);
  EXPECT_REAL_NEAR(ld(points.back().y), top / 901, 1e-13);
}

TEST(BandPoints, FewPoints) {
  const auto lines = linesAt({100});
  const kelb::Band band{0, 0, 85, 115};
  // A single point has no spacing, 30 / (1 - 1), and is placed at the low edge. Two points take
  // both edges, and a count of zero or less gives an empty result.
  const auto one = kelb::BandPoints(lines, band, 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(ld(one[0].x), 85);
  EXPECT_TRUE(kelb::BandPoints(lines, band, 0).empty());
  EXPECT_TRUE(kelb::BandPoints(lines, band, -3).empty());
  const auto two = kelb::BandPoints(lines, band, 2);
  EXPECT_EQ(ld(two[1].x), 115);
}

}  // namespace
