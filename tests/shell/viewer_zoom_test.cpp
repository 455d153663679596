/*
 * Drives the viewer's zooming, scaling and shifting on small tables and checks the resulting
 * state. The zoom cases start from a table loaded in SetUp and look at the view window, which may
 * carry a margin below the curve, and at the plot range, which does not. The scale and shift cases
 * load their own tables and check that a change rewrites the points and rescans the ranges, while
 * a refused one returns false and leaves the table as it was.
 */
#include "tests/support/near.h"
#include "tests/shell/viewer_test_util.h"

namespace {

using viewertest::Points;

class ViewerZoom : public viewertest::ViewerTest {
 protected:
  // x 100..500, y 0..1.
  void SetUp() override {
    ViewerTest::SetUp();
    load({{100, 0}, {300, 1}, {500, 0.5L}});
  }
};

void ExpectWindow(const shell::ViewWindow& w, long double xLow, long double yLow, long double xHigh, long double yHigh,
                  const char* what) {
  EXPECT_REAL_NEAR(w.xLow, xLow, 1e-9) << what;
  EXPECT_REAL_NEAR(w.yLow, yLow, 1e-9) << what;
  EXPECT_REAL_NEAR(w.xHigh, xHigh, 1e-9) << what;
  EXPECT_REAL_NEAR(w.yHigh, yHigh, 1e-9) << what;
}

// With xInvert on, x becomes 100 + 500 - x, so 100 gives 500 and the middle 300 stays; with it
// off, x comes back unchanged.
TEST_F(ViewerZoom, MirrorReflectsAboutTheMiddleWhenInverted) {
  EXPECT_EQ(shell::MirrorX(state, 100), 500);
  EXPECT_EQ(shell::MirrorX(state, 300), 300);
  state.xInvert = false;
  EXPECT_EQ(shell::MirrorX(state, 100), 100);
}

TEST_F(ViewerZoom, WindowFromTwoCornersWithoutMargin) {
  // Inverted: world x 100 is the left edge, which shows the largest x.
  ASSERT_TRUE(shell::ZoomWindow(state, 100, 1, 300, 0));
  // The corners 100 and 300 are mirrored to 500 and 300 and then put in rising order.
  ExpectWindow(state.viewWindow, 300, 0, 500, 1, "inverted");
  EXPECT_EQ(state.plotRange.xLow, 300);
  EXPECT_EQ(state.plotRange.yHigh, 1);

  shell::SetFullRange(state);
  state.xInvert = false;
  // The corners come right to left here, and the window still gets its lower x first.
  ASSERT_TRUE(shell::ZoomWindow(state, 400, 0.8L, 200, 0.2L));
  ExpectWindow(state.viewWindow, 200, 0.2L, 400, 0.8L, "plain");
}

TEST_F(ViewerZoom, EmptyWindowsAndEqualLimitsChangeNothing) {
  const shell::ViewWindow before = state.viewWindow;
  EXPECT_FALSE(shell::ZoomWindow(state, 200, 0, 200, 1));
  EXPECT_FALSE(shell::ZoomWindow(state, 200, 0.5L, 400, 0.5L));
  EXPECT_FALSE(shell::ZoomXAxis(state, 7, 7));
  EXPECT_FALSE(shell::ZoomYAxis(state, 7, 7));
  // Limits that differ only beyond the 6-byte real's precision, or a window whose scale
  // goes beyond its range, would end the program in GRAPH.
  EXPECT_FALSE(shell::ZoomXAxis(state, 1000, 1000.0000000001L));
  EXPECT_FALSE(shell::ZoomWindow(state, 0, 0, 1e-36L, 1e-36L));
  ExpectWindow(state.viewWindow, before.xLow, before.yLow, before.xHigh, before.yHigh, "unchanged");
}

// The margin below the curve of limits near the 6-byte real's end is held inside its range.
TEST_F(ViewerZoom, TheMarginOfHugeLimitsStaysInRange) {
  // A tenth of the height 3.2e38 below -1.6e38 would be -1.92e38, beyond the 6-byte real, so the
  // window stops at its largest negative value.
  ASSERT_TRUE(shell::ZoomYAxis(state, -1.6e38L, 1.6e38L));
  EXPECT_EQ(state.viewWindow.yLow, -pc::kReal48Max);
  EXPECT_EQ(state.plotRange.yLow, pc::Real48(-1.6e38L));
}

TEST_F(ViewerZoom, TypedLimitsInEitherOrder) {
  ASSERT_TRUE(shell::ZoomXAxis(state, 400, 200));
  ASSERT_TRUE(shell::ZoomYAxis(state, 1, 0));
  // Typed y limits get the margin, 0 - 0.1 * 1 = -0.1, which a window from two corners does not.
  ExpectWindow(state.viewWindow, 200, -0.1L, 400, 1, "typed");
  EXPECT_EQ(state.plotRange.xLow, 200);
  EXPECT_EQ(state.plotRange.xHigh, 400);
  EXPECT_EQ(state.plotRange.yLow, 0);
  EXPECT_EQ(state.plotRange.yHigh, 1);
  // Zoom A restores the full range with the margin below.
  shell::SetFullRange(state);
  ExpectWindow(state.viewWindow, 100, -0.1L, 500, 1, "all");
}

class ViewerShifts : public viewertest::ViewerTest {};

TEST_F(ViewerShifts, ScaleConvertsBetweenHzAndPpm) {
  load({{400, 0}, {4000, 1}});
  // 'P' divides each x by the factor, 400 / 400 = 1 and 4000 / 400 = 10; 'H' multiplies it back.
  ASSERT_TRUE(shell::ScaleX(state, 'P', 400));
  EXPECT_EQ(table(), (Points{{1, 0}, {10, 1}}));
  EXPECT_EQ(state.xAxisText, "[ppm]");
  EXPECT_EQ(state.viewWindow.xHigh, 10);
  ASSERT_TRUE(shell::ScaleX(state, 'H', 400));
  EXPECT_EQ(table(), (Points{{400, 0}, {4000, 1}}));
  EXPECT_EQ(state.xAxisText, "[Hz]");
}

TEST_F(ViewerShifts, RefusedScalesChangeNothing) {
  load({{400, 0}, {4000, 1}});
  const struct {
    char key;
    // Zero and negative factors and an unknown key are refused, and so are results beyond the
    // 6-byte real: 4000 * 1e36 = 4e39 and 400 / 1e-36 = 4e38.
    long double factor;
  } cases[] = {{'P', 0}, {'P', -400}, {'H', 0}, {'X', 400}, {'H', 1e36L}, {'P', 1e-36L}};
  for (const auto& c : cases) {
    EXPECT_FALSE(shell::ScaleX(state, c.key, c.factor)) << c.key << " " << c.factor;
    EXPECT_EQ(table(), (Points{{400, 0}, {4000, 1}}));
    EXPECT_EQ(state.xAxisText, "[Hz]");
  }
  // An empty table counts as success, yet the axis text stays as it is.
  state.points.clear();
  EXPECT_TRUE(shell::ScaleX(state, 'P', 400));
  EXPECT_EQ(state.xAxisText, "[Hz]");
}

TEST_F(ViewerShifts, XShiftMovesEveryX) {
  load({{120, 0}, {200, 1}});
  ASSERT_TRUE(shell::ZoomXAxis(state, 150, 160));
  ASSERT_TRUE(shell::ShiftX(state, 100 - 120));  // the picked 120 becomes 100
  EXPECT_EQ(table(), (Points{{100, 0}, {180, 1}}));
  EXPECT_EQ(state.viewWindow.xLow, 100);  // the zoom is lost
  EXPECT_FALSE(shell::ShiftX(state, 1e39L));
  EXPECT_EQ(table(), (Points{{100, 0}, {180, 1}}));
}

TEST_F(ViewerShifts, YShiftPutsTheBaselineAtZeroAndTheTopAtOne) {
  load({{1, 0}, {2, 0.1L}, {3, 1}});
  // Each y becomes (y - base) / (top - base): with base 0.1 and top 1, y 0 gives -0.1 / 0.9, 0.1
  // gives 0 and 1 stays 1.
  ASSERT_TRUE(shell::ShiftY(state, 0.1L));
  EXPECT_REAL_NEAR(shell::XyY(state, 1), -0.1L / 0.9L, 1e-9);
  EXPECT_REAL_NEAR(shell::XyY(state, 2), 0, 1e-9);
  EXPECT_REAL_NEAR(shell::XyY(state, 3), 1, 1e-9);
  EXPECT_REAL_NEAR(state.dataRange.ySmallest, -0.1L / 0.9L, 1e-9);

  load({{1, 0}, {2, 1}});
  // The divisor is 1 - 2 = -1, so y 0 becomes 2 and y 1 stays 1.
  ASSERT_TRUE(shell::ShiftY(state, 2));  // above the top: upside down
  EXPECT_EQ(table(), (Points{{1, 2}, {2, 1}}));
}

TEST_F(ViewerShifts, YShiftAtTheLargestYOrBeyondTheRealIsRefused) {
  load({{1, 0}, {2, 1}});
  // A baseline at the largest y would make the divisor zero.
  EXPECT_FALSE(shell::ShiftY(state, 1));
  EXPECT_EQ(table(), (Points{{1, 0}, {2, 1}}));
  load({{1, -1e30L}, {2, 1e-30L}});
  EXPECT_FALSE(shell::ShiftY(state, 0));  // -1e30 / 1e-30 is beyond the 6-byte real
  EXPECT_EQ(shell::XyY(state, 1), pc::Real48(-1e30L));
}

}  // namespace
