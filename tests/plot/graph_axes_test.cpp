// Tick steps, label decimals and texts, time labels, and the axes on the framebuffer.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/support/near.h"
#include "plot/graph_detail.h"
#include "tests/plot/graph_fixture.h"

namespace {

using graphtest::GraphVga;

TEST(TickStep, StepsInExtendedPrecision) {
  struct Case {
    int n;
    long double a, b, first, step;
    int minor;
  };
  const Case cases[] = {
      {4, 0, 1000, 0, 200, 4},
      {4, 0, 1, 0, 0.2L, 4},
      {4, 0, 4000, 0, 1000, 5},  // log10 1000 is 3 here, not 2.9999999999999996
      {4, 0, 800, 0, 200, 4},
      {4, 0, 20, 0, 2, 4},  // an interval of exactly 5 takes the step 2
      {4, -1, 1, -1, 0.2L, 4},
      {4, 0, 4e6L, 0, 1e6L, 5},
      {4, 0.001L, 0.002L, 0.001L, 0.0002L, 4},
      {10, 3, 103, 10, 10, 5},
      {4, -350, 50, -300, 100, 5},
  };
  for (const Case& c : cases) {
    const plot::TickSteps t = plot::TickStep(c.n, c.a, c.b);
    EXPECT_REAL_NEAR(t.step, c.step, 1e-12L * c.step) << c.a << ".." << c.b;
    EXPECT_REAL_NEAR(t.first, c.first, 1e-12L * c.step) << c.a << ".." << c.b;
    EXPECT_EQ(t.minor, c.minor) << c.a << ".." << c.b;
  }
  // The middle tick of -1..1 is a positive residue, labelled without a sign.
  const plot::TickSteps t = plot::TickStep(4, -1, 1);
  EXPECT_EQ(plot::LabelText(t.first + 5 * t.step, plot::LabelDecimals(-1, 1), -1, 1), "    0.00");
}

TEST(LabelDecimals, FollowTheWidthOfTheRange) {
  const std::pair<long double, int> cases[] = {{2e6L, -1}, {1e6L, -1}, {150, 0},  {100, 0},   {50, 1},    {5, 1},
                                               {4, 2},     {1, 2},     {0.1L, 3}, {0.01L, 4}, {1e-6L, -1}};
  for (const auto& [r, d] : cases) {
    EXPECT_EQ(plot::LabelDecimals(0, r), d) << r;
    EXPECT_EQ(plot::LabelDecimals(r, 0), d) << r;
  }
}

TEST(LabelText, Forms) {
  struct Case {
    long double v;
    int d;
    long double a, b;
    const char* want;
  };
  const Case cases[] = {
      {200, 0, 0, 1000, "     200"},        {0, 0, 0, 200000, "     0"},     {0.0001L, 2, -1, 200000, "   0.0"},
      {2.5e6L, -1, 0, 4e6L, " 2.5E+06"},    {-1e-17L, 2, -1, 1, "    0.00"}, {-0.4L, 2, -1, 1, "   -0.40"},
      {123456789, -1, 0, 1e9L, " 1.2E+08"},
  };
  for (const Case& c : cases) EXPECT_EQ(plot::LabelText(c.v, c.d, c.a, c.b), c.want) << c.want;
}

TEST(TimeLabel, HoursMinutesSeconds) {
  const std::pair<long double, const char*> cases[] = {
      {3725, "01:02:05"},  {-3725, "-1:02:05"}, {59.7L, "00:00:60"}, {0, "00:00:00"},
      {36000, "10:00:00"}, {9.4L, "00:00:09"},  {600, "00:10:00"},   {360000, "100:00:00"},
  };
  for (const auto& [t, want] : cases) EXPECT_EQ(plot::TimeLabel(t), want) << t;
}

TEST(TimeSteps, PickedFromTheTables) {
  const int k = plot::XTimeStepIndex(4, 0, 600);
  ASSERT_EQ(k, 6);
  EXPECT_EQ(plot::XTimeStep(k), 120);
  EXPECT_EQ(plot::XTimeStep(k) / plot::XTimeMinorCount(k), 20);
  EXPECT_EQ(plot::XTimeStepIndex(4, 0, 10), 0);         // 2.5 s an interval: numeric labels
  EXPECT_EQ(plot::XTimeStepIndex(4, 0, 4 * 86400), 0);  // a day an interval: beyond the table
  EXPECT_EQ(plot::YTimeStepIndex(4, 0, 4), 1);
  EXPECT_EQ(plot::YTimeStepIndex(4, 0, 2), 0);
  // A negative start keeps the ticks between it and the first multiple towards zero.
  EXPECT_EQ(plot::TimeAxisFirst(-350, 120), -360);
  EXPECT_EQ(plot::TimeAxisFirst(240, 120), 240);
}

// Mask 2 with the x range 0..1000.
class Axes : public GraphVga {
 protected:
  void SetUp() override {
    GraphVga::SetUp();
    plot::CPMASK(2);
    plot::CPRANGE(0, 0, 1000, 1);
  }
  // The columns with a set pixel in screen row y.
  static std::set<int> columnsAt(int y) {
    std::set<int> out;
    for (int x = 0; x <= 639; ++x)
      if (px(x, y) != 0) out.insert(x);
    return out;
  }
  // The screen with nothing but the x axis of mask 2.
  static std::vector<std::uint8_t> xAxisAlone(int n, int labels) {
    plot::ClearGraphScreen(7);
    plot::CPMASK(2);
    plot::CPXAX(n, labels, "", false);
    return pixels();
  }
  // The set pixels of the x labels' rows between two columns.
  static int labelPixels(int x1, int x2) {
    int n = 0;
    for (int y = 444; y <= 451; ++y)
      for (int x = x1; x <= x2; ++x) n += px(x, y) != 0;
    return n;
  }
  static bool rowsEmpty(int y1, int y2) {
    for (int y = y1; y <= y2; ++y)
      if (!columnsAt(y).empty()) return false;
    return true;
  }
};

TEST_F(Axes, MinorTicksOnly) {
  plot::CPXAX(4, 0, "", false);
  EXPECT_EQ(columnsAt(435).size(), 625u - 76u + 1u);
  EXPECT_EQ(*columnsAt(435).begin(), 76);
  EXPECT_EQ(*columnsAt(435).rbegin(), 625);
  EXPECT_EQ(columnsAt(436).size(), 21u);  // every 50 units
  EXPECT_EQ(columnsAt(437), columnsAt(436));
  EXPECT_TRUE(rowsEmpty(438, 479));
  EXPECT_TRUE(rowsEmpty(0, 434));
  EXPECT_TRUE(plot::graphics().getViewSettings().clip);
}

TEST_F(Axes, MajorTicksWithLabels) {
  plot::CPXAX(4, 1, "", false);
  const std::set<int> majors = columnsAt(439);
  std::set<int> want;
  for (int v = 0; v <= 1000; v += 200)
    want.insert(76 + static_cast<int>(plot::PageToMaskPixel(plot::WorldToPage(v, 0).x, 0, false).x));
  EXPECT_EQ(majors, want);
  EXPECT_TRUE(rowsEmpty(440, 443));
  EXPECT_FALSE(rowsEmpty(444, 451));
  EXPECT_TRUE(rowsEmpty(452, 479));
}

TEST_F(Axes, IntervalCountIsClamped) {
  EXPECT_TRUE(xAxisAlone(1, 1) == xAxisAlone(2, 1));
  EXPECT_TRUE(xAxisAlone(50, 0) == xAxisAlone(20, 0));
}

// A long caption shows its first ten characters at the axis's right end, and the labels
// under it give way.
TEST_F(Axes, CaptionAndTheLabelsUnderIt) {
  plot::CPXAX(4, 1, "frequency/Hz", false);
  // The labels 0 .. 800 stay; 1000 (page 9999, at x 625) lies under the caption.
  EXPECT_GT(labelPixels(503, 527), 0);  // 800, at x 515
  EXPECT_EQ(labelPixels(615, 639), 0);
  // The caption from (625 - 90, 444): ten characters, 80 pixels wide, right of the 800.
  int left = 639, right = 0;
  for (int y = 444; y <= 451; ++y)
    for (int x = 530; x <= 639; ++x)
      if (px(x, y) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GE(left, 535);
  EXPECT_LE(right, 535 + 79);
  // Mirrored, the labels at the left give way instead.
  plot::ClearGraphScreen(7);
  plot::CPMASK(2);
  plot::CPXAX(4, 1, "Hz", true);
  EXPECT_EQ(labelPixels(615, 639), 0);  // 0, at the right end
  EXPECT_EQ(labelPixels(503, 527), 0);  // 200, page 2000
  EXPECT_GT(labelPixels(64, 88), 0);    // 1000, at the left end
}

TEST_F(Axes, YAxisTicksWithAndWithoutLabels) {
  plot::CPYAX(4, 0, "");
  EXPECT_EQ(columnsAt(300).count(76), 1u);
  // Ticks every 0.2 of 0..1: six, five pixels to the left of the axis.
  int ticks = 0;
  for (int y = 0; y <= 479; ++y) ticks += px(71, y) != 0;
  EXPECT_EQ(ticks, 6);
  for (int y = 0; y <= 479; ++y)
    for (int x = 0; x < 71; ++x) EXPECT_EQ(px(x, y), 0);
  plot::CPYAX(4, 1, "I");
  int labelled = 0;
  for (int y = 0; y <= 479; ++y)
    for (int x = 0; x < 71; ++x) labelled += px(x, y) != 0;
  EXPECT_GT(labelled, 0);
}

TEST_F(Axes, TimeLabelsWhereTheRangeSuitsThem) {
  plot::CPRANGE(0, 0, 600, 1);
  plot::CPXAX(4, 2, "", false);
  EXPECT_EQ(columnsAt(439).size(), 6u);   // 0, 120, ..., 600
  EXPECT_EQ(columnsAt(436).size(), 31u);  // every 20 s
  // A range too short for time labels falls back to numbers.
  plot::CPRANGE(0, 0, 10, 1);
  EXPECT_TRUE(xAxisAlone(4, 2) == xAxisAlone(4, 1));
}

// Mirrored, the time labels at the right end give way to the caption, not those at the
// left end.
TEST_F(Axes, MirroredTimeLabelsLeaveTheCaptionFree) {
  plot::CPRANGE(0, 0, 600, 1);
  plot::CPXAX(4, 2, "s", true);
  EXPECT_EQ(labelPixels(615, 639), 0);  // 0 s, at the right end
  EXPECT_GT(labelPixels(44, 70), 0);    // 600 s, at the left end
}

TEST_F(Axes, YTimeTicks) {
  plot::CPRANGE(0, 0, 1, 600);
  plot::CPYAX(4, 2, "");
  int ticks = 0, labels = 0;
  for (int y = 0; y <= 479; ++y) {
    ticks += px(71, y) != 0;
    for (int x = 6; x < 70; ++x) labels += px(x, y) != 0;
  }
  EXPECT_EQ(ticks, 6);  // every 120 s
  EXPECT_GT(labels, 0);
}

}  // namespace
