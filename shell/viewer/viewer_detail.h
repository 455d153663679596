// Shared inside the viewer unit.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/real48.h"
#include "plot/graph.h"
#include "shell/viewer/viewer.h"

namespace shell::detail {

// The view window's lower y for the y range low..high: a tenth of the span below low,
// formed in long double and held inside the 6-byte range.
inline long double YWindowLow(long double low, long double high) {
  return std::max(low - 0.1L * (high - low), -pc::kReal48Max);
}

// Whether GRAPH can map the range onto the page: its ends differ as 6-byte reals, and
// the scale and offset of the mapping (page size x magnitude / extent) fit the 6-byte
// real. A narrower range would end the program in CPRANGE.
inline bool MappableRange(long double low, long double high) {
  if (!pc::fitsReal48(low) || !pc::fitsReal48(high) || pc::Real48(low) == pc::Real48(high)) return false;
  const long double size = std::max({1.0L, std::fabs(low), std::fabs(high)});
  return pc::fitsReal48(1e4L * size / std::fabs(high - low));
}

// Joins the rows in table order: from the first row whose x is at least the PlotRange x
// low, a line to every later row whose x lies inside the PlotRange (both ends included),
// so a gap is bridged; y is yAt(row). Nothing when no row reaches x low.
template <typename YAt>
void DrawPolylineInPlotRange(const ViewerState& state, YAt yAt) {
  const PlotRange& r = state.plotRange;
  const int n = PointCount(state);
  int first = 1;
  while (first <= n && XyX(state, first) < r.xLow) ++first;
  if (first > n) return;
  plot::CPMOVETO(XyX(state, first), yAt(first), state.xInvert);
  for (int j = first + 1; j <= n; ++j) {
    const long double x = XyX(state, j);
    if (x >= r.xLow && x <= r.xHigh) plot::CPDRAWTO(x, yAt(j), state.xInvert);
  }
}

}  // namespace shell::detail
