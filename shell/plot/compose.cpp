// The composition of one plot through the HP-GL writer.
#include <algorithm>

#include "shell/plot/plot.h"

namespace shell {

namespace {

// Keeps the first error of the plot's writer calls; each call clears the writer's flag.
struct ErrorWatch {
  plot::HpglWriter& w;
  PlotOutcome outcome;
  // The test of outcome.ok keeps a later error from replacing the first one.
  void check() {
    if (w.error.flag && outcome.ok) outcome = {false, w.error.text};
  }
};

// Turns a margin counted from the paper's edge into one counted from the plotting area. With an
// offset of 9.5 a margin of 20 gives 10.5, and a margin of 5 gives 0, as the plot cannot start
// outside that area.
double inside(double margin, double offset) { return margin > offset ? margin - offset : 0.0; }

double toMm(const pc::Real48& v) { return static_cast<double>(static_cast<long double>(v)); }

// HPSCALE with the PlotRange: high x at the left when XInvert is set.
void scaleToPlotRange(plot::HpglWriter& w, const ViewerState& state) {
  // The callers set their window first, then call this to lay the range over it. With a range of
  // 100 to 500 and XInvert set, x runs from 500 to 100; y is not turned round.
  const PlotRange& r = state.plotRange;
  double xFrom = toMm(state.xInvert ? r.xHigh : r.xLow);
  double xTo = toMm(state.xInvert ? r.xLow : r.xHigh);
  double yFrom = toMm(r.yLow);
  double yTo = toMm(r.yHigh);
  plot::HPSCALE(w, xFrom, xTo, false, yFrom, yTo, false, false, false, 0);
}

void drawCurve(plot::HpglWriter& w, const ViewerState& state, ErrorWatch& watch) {
  const int n = PointCount(state);
  if (state.lineMode == kLineModeLines) {
    plot::HPLINETYPE(w, 7);
    for (int i = 1; i <= n; ++i) {
      plot::HPDRAWTO(w, static_cast<double>(XyX(state, i)), static_cast<double>(XyY(state, i)), false);
      watch.check();
    }
    // Sends the last point again with the final argument true, which the loop never passes.
    // Without the test an empty spectrum would ask for row 0.
    if (n > 0) plot::HPDRAWTO(w, static_cast<double>(XyX(state, n)), static_cast<double>(XyY(state, n)), true);
  } else {
    plot::HPLINETYPE(w, 1);
    for (int i = 1; i <= n; ++i) {
      plot::HPMARK(w, static_cast<double>(XyX(state, i)), static_cast<double>(XyY(state, i)), '.', 1.0);
      watch.check();
    }
    // Back to the type used for lines, because PlotIntegral draws next and sets no line type
    // itself.
    plot::HPLINETYPE(w, 7);
  }
  watch.check();
}

}  // namespace

// Members in order: code, width, height, x offset, y offset. Portrait A4 swaps both pairs of the
// landscape default; width plus two offsets gives 191 + 19 = 210 mm. An unknown code also yields
// code 1, so HPPAPER gets a known one.
PlotPaper PaperFor(std::uint8_t code) {
  switch (code) {
    case 2: return {2, 191.0, 272.5, 9.5, 12.25};
    case 3: return {3, 382.0, 272.5, 12.25, 9.5};
    case 4: return {4, 272.5, 382.0, 9.5, 12.25};
    default: return {};
  }
}

int PenForColour(const ShellSettings& settings, std::uint8_t colour) {
  if (!settings.colourFlag) return 1;
  if (colour == 0) return 0;
  // Colours six apart share a pen: 1, 7 and 13 all give pen 1, while 6 and 12 give pen 6. Pen 0 is
  // left to colour 0, handled above.
  const int pen = colour % 6;
  return pen == 0 ? 6 : pen;
}

void SelectPen(plot::HpglWriter& w, const ShellSettings& settings, std::uint8_t colour) {
  plot::HPPEN(w, PenForColour(settings, colour));
}

// Sets neither window, scale nor pen, and so relies on those the curve was drawn with.
void PlotIntegral(plot::HpglWriter& w, ViewerState& state) {
  const long double total = ComputeIntegral(state);
  if (total == 0) return;
  const int n = PointCount(state);
  int first = 1;
  while (first <= n && XyX(state, first) < state.plotRange.xLow) ++first;
  // Also covers a spectrum without points: first is 1 and n is 0. Below this line n is at least 1.
  if (first > n) return;
  // Starts one row after the first inside the range. If that is already the last row, the loop
  // does nothing and only the closing call is made.
  for (int j = first + 1; j <= n; ++j)
    plot::HPDRAWTO(w, static_cast<double>(XyX(state, j)), static_cast<double>(IntegralCurveValue(state, j, total)),
                   false);
  plot::HPDRAWTO(w, static_cast<double>(XyX(state, n)), static_cast<double>(IntegralCurveValue(state, n, total)), true);
}

PlotOutcome PlotSpectrumHpgl(plot::HpglWriter& w, ViewerState& state, const ShellSettings& settings) {
  if (w.HpglOutputMode == 2) w.HpglTarget = settings.plotFileName;
  if (w.HpglOutputMode == 3) w.HpglPrinter = static_cast<std::uint8_t>(settings.plotterPort - 1);
  w.HpglCharSet = settings.hpglCharSet;

  plot::BEGINPLOT(w);
  if (w.error.flag) return {false, w.error.text};
  const PlotPaper paper = PaperFor(settings.paper);
  plot::HPPAPER(w, paper.code);
  if (w.error.flag) return {false, w.error.text};

  // Errors up to here end the plot at once. From here on they are only recorded, so that ENDPLOT
  // is still reached.
  ErrorWatch watch{w, {}};
  const double left = inside(toMm(settings.leftMargin), paper.xOffset);
  const double right = inside(toMm(settings.rightMargin), paper.xOffset);
  const double upper = inside(toMm(settings.upperMargin), paper.yOffset);
  const double lower = inside(toMm(settings.lowerMargin), paper.yOffset);
  const double distance = toMm(settings.marginAxesDistance);
  const double xLength = toMm(settings.xAxisLength);
  // On A4 landscape, a left margin of 20 and a distance of 10 give left = 7.75 and x0 = 17.75; an
  // axis of 200 then ends at x1 = 217.75.
  const double x0 = left + distance;
  const double y0 = lower + distance;
  const double x1 = x0 + xLength;
  const double y1 = y0 + toMm(settings.yAxisLength);
  const double size = settings.characterSize;
  const std::uint8_t axes = state.colours.axes;

  plot::HPSPEED(w, settings.penSpeed);
  watch.check();
  if (!state.plotTitle.empty()) {
    SelectPen(w, settings, axes);
    // Above the middle of the curve's window, which spans x0 + 4 to x1 + 4, and 10 mm over its top
    // edge at y1 + 4.
    plot::HPMOVE(w, x0 + xLength / 2 + 4, y1 + 14);
    plot::HPCHARSIZE(w, size, size, 0, 0, 4);
    plot::HPLABEL(w, state.plotTitle);
    watch.check();
  }
  if (state.drawBorder == 'Y') {
    plot::HPLINETYPE(w, 7);
    SelectPen(w, settings, axes);
    plot::HPWINDOW(w, left, lower, paper.width - right, paper.height - upper);
    plot::HPFRAME(w);
    watch.check();
  }
  if (state.drawXAxis == 'Y') {
    plot::HPLINETYPE(w, 7);
    SelectPen(w, settings, axes);
    // Moved right like the curve but not up, so the axis lies 4 mm below the curve's window and
    // its scale still lines up with the curve.
    plot::HPWINDOW(w, x0 + 4, y0, x1 + 4, y1);
    scaleToPlotRange(w, state);
    plot::HPAXIS(w, toMm(state.plotRange.yLow), 0, 0, size, state.xAxisText);
    watch.check();
  }
  if (state.drawYAxis == 'Y') {
    plot::HPLINETYPE(w, 7);
    SelectPen(w, settings, axes);
    // The counterpart of the X-axis window: moved up but not right, which puts this axis 4 mm to
    // the left of the curve.
    plot::HPWINDOW(w, x0, y0 + 4, x1, y1 + 4);
    scaleToPlotRange(w, state);
    // The x value at the left edge, which is the high end when the scale is inverted.
    const pc::Real48& at = state.xInvert ? state.plotRange.xHigh : state.plotRange.xLow;
    plot::HPAXIS(w, toMm(at), 1, 0, size, state.yAxisText);
    watch.check();
  }
  SelectPen(w, settings, state.colours.spectrum);
  plot::HPWINDOW(w, x0 + 4, y0 + 4, x1 + 4, y1 + 4);
  scaleToPlotRange(w, state);
  watch.check();
  drawCurve(w, state, watch);
  if (state.integralShown) {
    PlotIntegral(w, state);
    watch.check();
  }
  plot::ENDPLOT(w);
  watch.check();
  return watch.outcome;
}

}  // namespace shell
