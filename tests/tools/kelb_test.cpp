// KELB's parameters and band model.
#include <gtest/gtest.h>

#include <vector>

#include "platform/textio.h"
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

TEST(KelbParameters, ReadsTheShellLayout) {
  pc::TextReader ini;
  ini.openText(
      "TEST.FRE\r\nOUT.XYP\r\nN\r\n     0.000    200.000      0.000    200.000\r\n"
      "     0.001      1.000   61         30    1\r\n" +
      std::string(100, 't') + "\r\n");
  kelb::BandspecificLorentzParameters p;
  kelb::ReadParameters(ini, p);
  EXPECT_EQ(p.job.lineListPath, "TEST.FRE");
  EXPECT_EQ(p.job.lineSpecific, 'N');
  EXPECT_EQ(p.steps, 61);
  EXPECT_EQ(p.factor, 30);
  EXPECT_EQ(p.nLines, 1);
  // Title lines are taken at full length, here 100 characters.
  EXPECT_EQ(p.title, std::string(100, 't'));
}

// The band reaches half the band width, 30 / 2 = 15, to each side of the line. The gaps 0..85 and
// 115..200 add up to 170, so band and gaps together fill the window.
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
  // N - 1 band points, the two end points making N + 1.
  EXPECT_EQ(kelb::BandPointCount(m, 0, 62), 61);
}

TEST(BuildBandModel, LinesExactlyOneBandWidthApartStayTogether) {
  const auto together = linesAt({100, 130});
  kelb::BandModel m = kelb::BuildBandModel(together, 0, 300, 30);
  ASSERT_EQ(m.bands.size(), 1u);
  EXPECT_EQ(ld(m.bands[0].lo), 85);
  EXPECT_EQ(ld(m.bands[0].hi), 145);
  EXPECT_EQ(kelb::BandPointCount(m, 0, 101), 100);

  const auto apart = linesAt({100, 130.5L});
  m = kelb::BuildBandModel(apart, 0, 300, 30);
  ASSERT_EQ(m.bands.size(), 2u);
  EXPECT_EQ(m.gaps.size(), 3u);
  EXPECT_EQ(ld(m.bands[0].hi), 115);
  EXPECT_EQ(ld(m.bands[1].lo), 115.5L);
  EXPECT_EQ(ld(m.bands[1].hi), 145.5L);
  EXPECT_EQ(m.bands[1].first, 1u);
  // The budget is shared by width: 101 x 30 / 60 = 50.5, cut to 50. The last band has one fewer,
  // which leaves room for the end points: 50 + 49 + 2 = 101.
  EXPECT_EQ(kelb::BandPointCount(m, 0, 101), 50);
  EXPECT_EQ(kelb::BandPointCount(m, 1, 101), 49);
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
    // The mode 1 case needs a window narrower than its band 85..115, so it gets 90..110; the other
    // two use 0..200.
    const long double plotLo = c.mode == 1 ? 90 : 0, plotHi = c.mode == 1 ? 110 : 200;
    const kelb::BandModel m = kelb::BuildBandModel(lines, plotLo, plotHi, 30);
    EXPECT_EQ(ld(m.bands[0].lo), c.lo);
    EXPECT_EQ(ld(m.bands[0].hi), c.hi);
    EXPECT_EQ(m.mode, c.mode);
    EXPECT_EQ(m.leadingPoint, c.leading);
    EXPECT_EQ(m.trailingPoint, c.trailing);
  }
  // Mode 1 gives the only band N + 1 points, mode 2 N.
  const auto one = linesAt({100});
  // With N = 21 the sum is 22 in either mode: 22 band points and no end point, or 21 and one.
  EXPECT_EQ(kelb::BandPointCount(kelb::BuildBandModel(one, 90, 110, 30), 0, 21), 22);
  EXPECT_EQ(kelb::BandPointCount(kelb::BuildBandModel(linesAt({5}), 0, 200, 30), 0, 21), 21);
}

// The quotient N x width / totalBand is N for one band in extended precision, for
// widths whose double quotient would fall just short.
TEST(BandPointCount, OneBandGetsTheWholeBudget) {
  // Varies position, line width and band width together. Every fifth pass puts both lines on the
  // same frequency, and all bands stay well inside 0..1000, so both end points exist.
  for (int i = 1; i <= 2000; ++i) {
    const long double f = 100 + i * 0.0371L;
    const auto lines = linesAt({f, f + 0.7L * (i % 5)}, 0.3L + i * 0.0007L);
    const long double bandWidth = (0.3L + i * 0.0007L) * (i % 40 + 1);
    const kelb::BandModel m = kelb::BuildBandModel(lines, 0, 1000, bandWidth);
    // A band width smaller than the distance of the two lines splits them into two bands, which is
    // not the case tested here.
    if (m.bands.size() != 1) continue;
    // The expected count is N - 1 = 2000. A quotient just below 2001 would be cut to 2000 and give
    // 1999.
    ASSERT_EQ(kelb::BandPointCount(m, 0, 2001), 2000) << i;
  }
}

TEST(BandPoints, SumOnlyTheBandsOwnLinesFromEdgeToEdge) {
  const auto lines = linesAt({100, 140});
  const kelb::BandModel m = kelb::BuildBandModel(lines, 0, 300, 30);
  ASSERT_EQ(m.bands.size(), 2u);
  // 61 points over 85..115 lie 0.5 apart, so index 30 is the line and index 28 is one width below
  // it.
  const auto points = kelb::BandPoints(lines, m.bands[0], 61);
  ASSERT_EQ(points.size(), 61u);
  EXPECT_EQ(ld(points.front().x), 85);
  EXPECT_EQ(ld(points[30].x), 100);
  EXPECT_EQ(ld(points.back().x), 115);
  // Area-normalised: 2 I / (pi w) at the line, a fifth of it one width away, and the
  // line at 140 adds nothing although its tail reaches here.
  const long double top = 2 / 3.14159265358979323846L;
  // The line at 140 would add 1 / 6401 of the top here, about 1e-4, far more than this tolerance
  // lets through.
  EXPECT_NEAR(ld(points[30].y), top, 1e-11);
  EXPECT_NEAR(ld(points[28].y), top / 5, 1e-11);
  EXPECT_NEAR(ld(points.back().y), top / 901, 1e-13);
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
