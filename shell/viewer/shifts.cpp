// X scale and the x and y shifts: changes of the table's values.
#include <vector>

#include "forms/datagrid.h"
#include "shell/viewer/viewer.h"

namespace shell {
namespace {

// Replaces every value of the column (1 x, 2 y) by change(value) and rescans the ranges.
// When a result would not fit the 6-byte real (or is no number), nothing changes.
template <typename Change>
bool ChangeColumn(ViewerState& state, int column, Change change) {
  std::vector<long double> values;
  for (int i = 1; i <= state.pointCount; ++i) {
    const long double v = change(static_cast<long double>(forms::GridGetCell(i, column)));
    if (!pc::fitsReal48(v)) return false;
    values.push_back(v);
  }
  for (std::size_t i = 0; i < values.size(); ++i)
    forms::GridSetCell(static_cast<int>(i) + 1, column, values[i]);
  ScanDataRange(state);
  return true;
}

}  // namespace

bool ScaleX(ViewerState& state, char key, long double factor) {
  if (!(factor > 0) || (key != 'P' && key != 'H')) return false;
  const bool toPpm = key == 'P';
  const bool done = ChangeColumn(state, 1, [&](long double x) { return toPpm ? x / factor : x * factor; });
  if (done && state.pointCount > 0) state.xAxisText = toPpm ? "[ppm]" : "[Hz]";
  return done;
}

bool ShiftX(ViewerState& state, long double shift) {
  return ChangeColumn(state, 1, [&](long double x) { return x + shift; });
}

bool ShiftY(ViewerState& state, long double baseline) {
  const long double scale = state.dataRange.yLargest - baseline;
  if (scale == 0) return false;
  return ChangeColumn(state, 2, [&](long double y) { return (y - baseline) / scale; });
}

}  // namespace shell
