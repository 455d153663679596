// The XyTable's points and the ranges derived from them.
#include "shell/viewer/viewer.h"
#include "shell/viewer/viewer_detail.h"

namespace shell {

// Rows count from 1 while the vector counts from 0, so both accessors subtract 1; at() throws for
// row 0 or a row past the end. ScanDataRange reads through them, stores the extremes in the state
// and passes on to SetFullRange, which rebuilds the plot range and view window from them and so
// drops any zoom.
long double XyX(const ViewerState& state, int row) { return state.points.at(std::size_t(row - 1)).x; }
long double XyY(const ViewerState& state, int row) { return state.points.at(std::size_t(row - 1)).y; }

void ScanDataRange(ViewerState& state) {
  if (state.points.empty()) return;
  // Starting from row 1 rather than from fixed bounds keeps values beyond 1e20 right.
  long double xSmallest = XyX(state, 1), xLargest = xSmallest;
  long double ySmallest = XyY(state, 1), yLargest = ySmallest;
  for (int i = 2; i <= PointCount(state); ++i) {
    const long double x = XyX(state, i);
    const long double y = XyY(state, i);
    if (x > xLargest) xLargest = x;
    if (x < xSmallest) xSmallest = x;
    if (y > yLargest) yLargest = y;
    if (y < ySmallest) ySmallest = y;
  }
  state.dataRange = {xSmallest, xLargest, ySmallest, yLargest};
  SetFullRange(state);
}

void SetFullRange(ViewerState& state) {
  const DataRange& d = state.dataRange;
  state.plotRange = {d.xSmallest, d.xLargest, d.ySmallest, d.yLargest};
  ViewWindow& w = state.viewWindow;
  // A single point at x = 5 gets the window 4..6, while its plot range stays 5..5.
  if (d.xSmallest == d.xLargest) {
    w.xLow = d.xSmallest - 1.0L;
    w.xHigh = d.xLargest + 1.0L;
  } else {
    w.xLow = d.xSmallest;
    w.xHigh = d.xLargest;
  }
  if (d.ySmallest == d.yLargest) {
    w.yLow = d.ySmallest - 1.0L;
    w.yHigh = d.yLargest + 1.0L;
  } else {
    // The margin goes into the window only: y from 0 to 10 gives a window of -1..10 and a plot
    // range of 0..10.
    w.yLow = detail::YWindowLow(d.ySmallest, d.yLargest);
    w.yHigh = d.yLargest;
  }
}

}  // namespace shell
