// X scale and the x and y shifts: changes of the table's values.
#include <vector>

#include "shell/viewer/viewer.h"

namespace shell {
namespace {

// Replaces every value of the column (&XyPoint::x or &XyPoint::y) by change(value) and
// rescans the ranges. When a result would not fit the 6-byte real (or is no number),
// nothing changes.
template <typename Change>
bool changeColumn(ViewerState& state, pc::Real48 XyPoint::*column, Change change) {
  std::vector<long double> values;
  for (const XyPoint& p : state.points) {
    const long double v = change(static_cast<long double>(p.*column));
    if (!pc::fitsReal48(v)) return false;
    values.push_back(v);
  }
  for (std::size_t i = 0; i < values.size(); ++i) state.points.at(i).*column = values[i];
  ScanDataRange(state);
  return true;
}

}  // namespace

bool ScaleX(ViewerState& state, char key, long double factor) {
  if (!(factor > 0) || (key != 'P' && key != 'H')) return false;
  const bool toPpm = key == 'P';
  const bool done = changeColumn(state, &XyPoint::x, [&](long double x) { return toPpm ? x / factor : x * factor; });
  if (done && !state.points.empty()) state.xAxisText = toPpm ? "[ppm]" : "[Hz]";
  return done;
}

bool ShiftX(ViewerState& state, long double shift) {
  return changeColumn(state, &XyPoint::x, [&](long double x) { return x + shift; });
}

bool ShiftY(ViewerState& state, long double baseline) {
  const long double scale = state.dataRange.yLargest - baseline;
  if (scale == 0) return false;
  return changeColumn(state, &XyPoint::y, [&](long double y) { return (y - baseline) / scale; });
}

}  // namespace shell
