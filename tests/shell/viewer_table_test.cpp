/*
 * Fills the viewer's table by hand and checks the ranges that the scan derives from it, including
 * that a scan of an empty table leaves the earlier ranges alone.
 */
#include "tests/support/near.h"
#include "tests/shell/viewer_test_util.h"

namespace {

using ViewerTable = viewertest::ViewerTest;

TEST_F(ViewerTable, FullRangeAddsMarginBelowOrAUnitForFlatData) {
  const struct {
    viewertest::Points points;
    long double xLow, xHigh, yLow, yHigh;
  } cases[] = {
      {{{5, 0}, {5, 1}}, 4, 6, -0.1L, 1},
      {{{1, 0}, {3, 0}}, 1, 3, -1, 1},
      {{{3, 2}, {1, -2}, {2, 0}}, 1, 3, -2.4L, 2},
      // Beyond 1e20 the extremes still come from the data.
      {{{1e25L, 1e30L}, {2e25L, 1e30L}}, 1e25L, 2e25L, 1e30L - 1, 1e30L + 1},
  };
  for (const auto& c : cases) {
    load(c.points);
    const shell::ViewWindow& w = state.viewWindow;
    EXPECT_EQ(w.xLow, pc::Real48(c.xLow));
    EXPECT_EQ(w.xHigh, pc::Real48(c.xHigh));
    EXPECT_REAL_NEAR(w.yLow, pc::Real48(c.yLow), 1e-9);
    EXPECT_EQ(w.yHigh, pc::Real48(c.yHigh));
    // The plot range keeps the bare data extremes; the margin goes into the view window alone.
    EXPECT_EQ(state.plotRange.xLow, state.dataRange.xSmallest);
    EXPECT_EQ(state.plotRange.yHigh, state.dataRange.yLargest);
  }
}

TEST_F(ViewerTable, ScanWithoutPointsChangesNothing) {
  load({{1, 1}, {2, 3}});
  state.points.clear();
  shell::ScanDataRange(state);
  EXPECT_EQ(state.dataRange.xLargest, 2);
  EXPECT_EQ(state.viewWindow.yHigh, 3);
}

}  // namespace
