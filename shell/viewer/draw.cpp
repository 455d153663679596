// The viewer's picture: frame, title, axes and curve through GRAPH.
#include "shell/viewer/draw.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plot/graph.h"
#include "shell/viewer/viewer_detail.h"

namespace shell {
namespace {

constexpr int kViewerMaskNumber = 2;
constexpr int kAxisIntervals = 4;
constexpr std::size_t kAxisCaptionLength = 15;
// A mask smaller than this has no room for numeric tick labels.
constexpr int kLabelledMaskWidth = 1600;
constexpr int kLabelledMaskHeight = 800;

void selectViewerMask(const ViewerMask& m) { plot::SETUPMASK(kViewerMaskNumber, m.x1, m.y1, m.x2, m.y2); }

// GRAPH cannot map a range without extent (no spectrum read yet, all values equal) or
// one too narrow for its scale; such a side is widened about its middle, by one unit
// each way for values of ordinary size.
void widenToMappable(long double& low, long double& high) {
  if (detail::MappableRange(low, high)) return;
  const long double middle = low / 2 + high / 2;
  const long double half = std::max(1.0L, std::fabs(middle) * 1e-6L);
  low = middle - half;
  high = middle + half;
}

void setViewerRange(const ViewWindow& w) {
  long double xLow = w.xLow, xHigh = w.xHigh, yLow = w.yLow, yHigh = w.yHigh;
  widenToMappable(xLow, xHigh);
  widenToMappable(yLow, yHigh);
  plot::CPRANGE(xLow, yLow, xHigh, yHigh);
}

// Captions longer than GRAPH takes would end the program; they are cut instead.
std::string axisCaption(const std::string& text) { return text.substr(0, kAxisCaptionLength); }

int tickLabels(const ViewerMask& m) {
  const bool roomy = m.x2 - m.x1 >= kLabelledMaskWidth && m.y2 - m.y1 >= kLabelledMaskHeight;
  return roomy ? 1 : 0;
}

void drawColourSample(const ViewerState& state) {
  const ViewWindow& w = state.viewWindow;
  plot::CPMOVETO(w.xLow, (static_cast<long double>(w.yLow) + w.yHigh) / 2, false);
  plot::graphics().outText(kColourSampleText);
}

}  // namespace

void DrawSpectrumScreen(ViewerState& state, bool sample) {
  const ViewerColours& c = state.colours;
  if (!state.viewerDrawn) {
    if (state.drawBorder == 'Y') plot::CPCOLOR(c.axes, c.background);
    else plot::CPCOLOR(0, 0);
    selectViewerMask(state.mask);
    plot::CPCLRMASK();
  }
  plot::CPMASK(kViewerMaskNumber);
  plot::CPCOLOR(c.axes, c.background);
  setViewerRange(state.viewWindow);
  plot::CPTITLE(state.plotTitle.substr(0, kPlotTitleLength));
  const int labels = tickLabels(state.mask);
  if (state.drawXAxis == 'Y') plot::CPXAX(kAxisIntervals, labels, axisCaption(state.xAxisText), state.xInvert);
  if (state.drawYAxis == 'Y') plot::CPYAX(kAxisIntervals, labels, axisCaption(state.yAxisText));
  plot::CPCOLOR(c.spectrum, c.background);
  state.viewerDrawn = true;
  if (sample) drawColourSample(state);
  else DrawCurve(state);
}

void DrawCurve(ViewerState& state) {
  if (state.lineMode == kLineModeLines) {
    detail::DrawPolylineInPlotRange(state, [&](int row) { return XyY(state, row); });
  } else {
    const PlotRange& r = state.plotRange;
    for (int i = 1; i <= PointCount(state); ++i) {
      const long double x = XyX(state, i);
      if (x >= r.xLow && x <= r.xHigh) plot::CPDRAW(x, XyY(state, i), state.xInvert);
    }
  }
  if (state.integralShown) DrawIntegral(state);
}

void ClearViewerScreen(ViewerState& state) {
  plot::graphics().clearDevice();
  state.viewerDrawn = false;
}

void RedrawViewer(ViewerState& state) {
  ClearViewerScreen(state);
  DrawSpectrumScreen(state, false);
}

}  // namespace shell
