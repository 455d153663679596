// The zoom windows: what part of the data the screen and the plot show.
#include <utility>

#include "shell/viewer/viewer.h"
#include "shell/viewer/viewer_detail.h"

namespace shell {

// Turns mouse corners or typed limits into a new view window and plot range. Each zoom sorts its
// limits and tests them first, then sets both ranges, so a refused zoom changes neither. With
// xInvert set, x is reflected about the middle of the current window: in 2..10, world 3 is data 9.
long double MirrorX(const ViewerState& state, long double worldX) {
  if (!state.xInvert) return worldX;
  return state.viewWindow.xLow + state.viewWindow.xHigh - worldX;
}

bool ZoomWindow(ViewerState& state, long double worldX1, long double y1, long double worldX2, long double y2) {
  long double x1 = MirrorX(state, worldX1);
  long double x2 = MirrorX(state, worldX2);
  // Sorting follows the mirroring, which reverses the order of the two corners.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (!detail::MappableRange(x1, x2) || !detail::MappableRange(y1, y2)) return false;
  // The two structs order their members differently, hence the different lists.
  state.viewWindow = {x1, y1, x2, y2};
  state.plotRange = {x1, x2, y1, y2};
  return true;
}

bool ZoomXAxis(ViewerState& state, long double low, long double high) {
  if (low > high) std::swap(low, high);
  if (!detail::MappableRange(low, high)) return false;
  state.viewWindow.xLow = low;
  state.viewWindow.xHigh = high;
  state.plotRange.xLow = low;
  state.plotRange.xHigh = high;
  return true;
}

bool ZoomYAxis(ViewerState& state, long double low, long double high) {
  if (low > high) std::swap(low, high);
  const long double windowLow = detail::YWindowLow(low, high);
  // Tests the widened window, since that is what GRAPH maps: limits 0 and 10 are tested as -1..10.
  if (!detail::MappableRange(windowLow, high)) return false;
  state.viewWindow.yLow = windowLow;
  state.viewWindow.yHigh = high;
  state.plotRange.yLow = low;
  state.plotRange.yHigh = high;
  return true;
}

}  // namespace shell
