// The running integral of the spectrum and its curve over the picture.
#include <cmath>

#include "plot/graph.h"
#include "shell/viewer/viewer.h"
#include "shell/viewer/viewer_detail.h"

namespace shell {
namespace {

// Row i of the integral table (rows count from 1).
pc::Real48& integralAt(ViewerState& state, int row) { return state.integralTable.at(row - 1); }

}  // namespace

long double ComputeIntegral(ViewerState& state) {
  const int n = PointCount(state);
  // A single point spans no x interval: it has no area.
  if (n < 2) {
    if (n == 1) integralAt(state, 1) = 0;
    return 0;
  }
  long double dx = std::fabs(XyX(state, 2) - XyX(state, 1));
  const long double mean = std::fabs(XyX(state, n) - XyX(state, 1)) / n;
  const bool uneven = std::fabs(dx - mean) > 0.01L;
  integralAt(state, 1) = 0.5L * dx * std::fabs(XyY(state, 1));
  for (int i = 2; i <= n - 1; ++i) {
    if (uneven) {
      if (i == 2) {
        dx = std::fabs(XyX(state, 3) - XyX(state, 2));
      } else if (std::fabs(dx - std::fabs(XyX(state, i) - XyX(state, i - 1))) > 0.01L) {
        dx = std::fabs(XyX(state, i + 1) - XyX(state, i));
      }
    }
    integralAt(state, i) = integralAt(state, i - 1) + dx * std::fabs(XyY(state, i));
  }
  integralAt(state, n) = integralAt(state, n - 1) + 0.5L * dx * std::fabs(XyY(state, n));
  return integralAt(state, n);
}

long double IntegralCurveValue(const ViewerState& state, int row, long double total) {
  return 1.0L - state.integralTable.at(row - 1) / total;
}

void DrawIntegral(ViewerState& state) {
  const long double total = ComputeIntegral(state);
  if (total == 0) return;
  plot::CPCOLOR(kIntegralColour, state.colours.background);
  detail::DrawPolylineInPlotRange(state, [&](int row) { return IntegralCurveValue(state, row, total); });
}

}  // namespace shell
