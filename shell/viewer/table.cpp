// The XyTable in the DataGrid and the ranges derived from it.
#include "forms/datagrid.h"
#include "shell/viewer/viewer.h"
#include "shell/viewer/viewer_detail.h"

namespace shell {

bool CreateXyTable() {
  if (!forms::GridCreate(2, kXyMaxPoints, 52, 8, 2, 13, 52, 8, true)) return false;
  forms::GridClear();
  forms::GridSetHeader(1, "X-Value");
  forms::GridSetHeader(2, "Y-Value");
  return true;
}

long double XyX(int row) { return forms::GridGetCell(row, 1); }
long double XyY(int row) { return forms::GridGetCell(row, 2); }

void ScanDataRange(ViewerState& state) {
  if (state.pointCount == 0) return;
  // Starting from row 1 rather than from fixed bounds keeps values beyond 1e20 right.
  long double xSmallest = XyX(1), xLargest = xSmallest;
  long double ySmallest = XyY(1), yLargest = ySmallest;
  for (int i = 2; i <= state.pointCount; ++i) {
    const long double x = XyX(i);
    const long double y = XyY(i);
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
    w.yLow = detail::YWindowLow(d.ySmallest, d.yLargest);
    w.yHigh = d.yLargest;
  }
}

}  // namespace shell
