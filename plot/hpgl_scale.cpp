#include "plot/hpgl.h"
#include "plot/hpgl_detail.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plot {

namespace {

// A plotter coordinate is 16-bit unsigned: positions beyond either end are held at it,
// and a position that cannot be computed (a range of zero width) stands at the window's
// start.
unsigned toPosition(double pu, double fallback) {
  if (!std::isfinite(pu)) pu = fallback;
  if (!(pu > 0)) return 0;
  if (pu >= 65535) return 65535;
  return static_cast<unsigned>(pu);
}

unsigned mapPosition(const HpglWriter& w, double v, bool log, double min, double max, int w1, int w2) {
  if (!w.scaled) return toPosition(40 * v, 0);
  auto f = [log](double x) { return log ? HPSLOG10(x) : x; };
  double pu = w1 + (f(v) - f(min)) * (w2 - w1) / (f(max) - f(min));
  return toPosition(pu, w1);
}

// Plot window corners from millimetres, with the paper's corners for a reversed or
// empty pair, and the paper's edges for a corner beyond them.
void fitToPaper(int& lo, int& hi, int paperLo, int paperHi) {
  if (lo >= hi) lo = paperLo, hi = paperHi;
  if (lo < 0) lo = paperLo;
  if (hi > paperHi) hi = paperHi;
  if (lo >= hi) lo = paperLo, hi = paperHi;
}

struct AxisRange {
  double min, max;
  bool log;
};

// Log, margin and zero inclusion, before the ranges are made equal.
void prepareRange(AxisRange& r, bool includeZero, double margin) {
  if (r.log) {
    r.min = HPSLOG10(r.min);
    r.max = HPSLOG10(r.max);
  }
  double d = std::fabs(margin) * 0.005 * std::fabs(r.max - r.min);
  if (r.min > r.max) d = -d;
  r.min -= d;
  r.max += d;
  if (includeZero) {
    if (r.min <= r.max) {
      if (r.max < 0) r.max = 0;
      if (r.min > 0) r.min = 0;
    } else {
      if (r.max > 0) r.max = 0;
      if (r.min < 0) r.min = 0;
    }
  }
}

// A range narrower than a thousandth is widened outward by a thousandth of each end's
// size, so that a negative range keeps its direction; equal ends give a reversed range.
void finishRange(AxisRange& r) {
  double b = r.max == 0 ? 1 : r.max;
  if (std::fabs(1 - r.min / b) < 0.001) {
    if (r.min < r.max) {
      r.min -= 0.001 * std::fabs(r.min);
      r.max += 0.001 * std::fabs(r.max);
    } else {
      r.max -= 0.001 * std::fabs(r.max);
      r.min += 0.001 * std::fabs(r.min);
    }
  }
  if (r.log) {
    r.min = HPPOW10(r.min);
    r.max = HPPOW10(r.max);
  }
}

void equalizeRanges(const HpglWriter& w, AxisRange& x, AxisRange& y) {
  double ratio = static_cast<double>(w.window.x2 - w.window.x1) / (w.window.y2 - w.window.y1);
  double dx = std::fabs(x.max - x.min);
  double dy = std::fabs(y.max - y.min);
  if (dx > dy) {
    double h = 0.5 * dx / ratio;
    if (y.min > y.max) h = -h;
    double c = (y.min + y.max) / 2;
    y.min = c - h;
    y.max = c + h;
  } else {
    double h = 0.5 * dy * ratio;
    if (x.min > x.max) h = -h;
    double c = (x.min + x.max) / 2;
    x.min = c - h;
    x.max = c + h;
  }
}

bool between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

}  // namespace

unsigned HPX(const HpglWriter& w, double v) {
  return mapPosition(w, v, w.logX, w.xMin, w.xMax, w.window.x1, w.window.x2);
}

unsigned HPY(const HpglWriter& w, double v) {
  return mapPosition(w, v, w.logY, w.yMin, w.yMax, w.window.y1, w.window.y2);
}

void HPWINDOW(HpglWriter& w, double x1, double y1, double x2, double y2) {
  using hpgl::TruncToInt;
  w.error = {};
  HpglRect r{TruncToInt(40 * x1), TruncToInt(40 * y1), TruncToInt(40 * x2), TruncToInt(40 * y2)};
  fitToPaper(r.x1, r.x2, w.paper.x1, w.paper.x2);
  fitToPaper(r.y1, r.y2, w.paper.y1, w.paper.y2);
  w.window = r;
  if (!w.scaled) {
    w.xMin = r.x1;
    w.yMin = r.y1;
    w.xMax = r.x2;
    w.yMax = r.y2;
  }
  OUTPUT(w, "IP" + std::to_string(r.x1) + "," + std::to_string(r.y1) + "," + std::to_string(r.x2) + "," +
                std::to_string(r.y2) + ";");
}

void HPSCALE(HpglWriter& w, double& xmin, double& xmax, bool logx, double& ymin, double& ymax, bool logy,
             bool includeZero, bool equalScale, double margin) {
  w.scaled = true;
  w.logX = logx;
  w.logY = logy;
  AxisRange x{xmin, xmax, logx};
  AxisRange y{ymin, ymax, logy};
  prepareRange(x, includeZero, margin);
  prepareRange(y, includeZero, margin);
  if (equalScale) equalizeRanges(w, x, y);
  finishRange(x);
  finishRange(y);
  w.xMin = xmin = x.min;
  w.xMax = xmax = x.max;
  w.yMin = ymin = y.min;
  w.yMax = ymax = y.max;
}

bool HPINSIDE(const HpglWriter& w, double x, double y) {
  return between(x, w.xMin, w.xMax) && between(y, w.yMin, w.yMax);
}

}  // namespace plot
