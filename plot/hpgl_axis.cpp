/*
 * Draws one axis as a line with a caption, followed by ticks and their labels. HPAXIS sets the
 * character size, lets HPAXISLINE draw line and caption, takes the tick step from HPAXISSTEP and
 * then walks along the window. The steps share the character size, direction and label origin kept
 * in the HpglWriter, and the caption changes the last two, so they are set for the tick labels
 * only after it.
 */
#include "plot/hpgl.h"
#include "plot/hpgl_detail.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plot {

namespace {

struct Range {
  double a, b;
};

Range axisRange(const HpglWriter& w, std::uint8_t axis) {
  return axis == 0 ? Range{w.xMin, w.xMax} : Range{w.yMin, w.yMax};
}

std::string pair(long long x, long long y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

void HPAXISLINE(HpglWriter& w, std::string_view caption, std::uint8_t axis, std::uint8_t side, double position) {
  using hpgl::TruncToInt;
  const HpglRect& r = w.window;
  const double cw = w.charWidth, ch = w.charHeight;
  if (axis == 0) {
    long long y = HPY(w, position);
    // At 40 units per millimetre this puts the caption 4 character heights from the axis; the y
    // axis uses 10 character widths instead.
    long long yc = side == 0 ? y - TruncToInt(160 * ch) : y + TruncToInt(160 * ch);
    // The last PA must be the caption's point, because HPLABEL moves relative to the current pen
    // position.
    OUTPUT(w, "PA" + pair(r.x1, y) + ";PD;PA" + pair(r.x2, y) + ";PU;PA" + pair(r.x1 + (r.x2 - r.x1) / 2, yc) + ";");
    HPCHARSIZE(w, cw, ch, 0, 0, 5);
  } else {
    long long x = HPX(w, position);
    long long xc = side == 0 ? x - TruncToInt(400 * cw) : x + TruncToInt(400 * cw);
    OUTPUT(w, "PA" + pair(x, r.y1) + ";PD;PA" + pair(x, r.y2) + ";PU;PA" + pair(xc, r.y1 + (r.y2 - r.y1) / 2) + ";");
    HPCHARSIZE(w, cw, ch, 90, 0, 5);
  }
  HPLABEL(w, caption);
}

// Allows one tick per 10 character widths of window, and gives the step the sign of the range's
// direction.
HpglAxisStep HPAXISSTEP(const HpglWriter& w, std::uint8_t axis) {
  const Range r = axisRange(w, axis);
  const int extent = axis == 0 ? w.window.x2 - w.window.x1 : w.window.y2 - w.window.y1;
  const double n = std::abs(extent) / (400 * w.charWidth);
  const double s = r.b >= r.a ? 1 : -1;
  HpglAxisStep result;
  result.step = HPNICESTEP(std::fabs(r.b - r.a) / n) * s;
  result.first = r.a;
  const double q = r.a / result.step;
  if (std::isfinite(q) && q != std::trunc(q)) {
    // Truncation goes towards zero, which can land before the start of the range. With step 5, a
    // start of 7 gives 5 and needs one more step to 10, while a start of -7 gives -5, already
    // inside.
    result.first = std::trunc(q) * result.step;
    if ((r.a > 0 ? 1 : -1) * s == 1) result.first += result.step;
  }
  return result;
}

void HPAXIS(HpglWriter& w, double position, std::uint8_t axis, std::uint8_t side, double size,
            std::string_view caption) {
  w.error = {};
  w.charHeight = size;
  w.charWidth = 0.6 * size;
  int tick = hpgl::TruncToInt(12 * size);

  const Range r = axisRange(w, axis);
  const double m = std::max(std::fabs(r.a), std::fabs(r.b));
  // Integer division makes the exponent a multiple of three: an HPDECADE result of 6 gives 3, and
  // -3 gives -3.
  const int exponent = ((HPDECADE(m) - 1) / 3) * 3;
  std::string fullCaption(caption);
  if (exponent != 0) fullCaption += "   *10^" + std::to_string(exponent);

  HPAXISLINE(w, fullCaption, axis, side, position);
  const HpglAxisStep step = HPAXISSTEP(w, axis);

  if (side == 0) tick = -tick;
  long long at = 0;  // the axis line: y on the x axis, x on the y axis
  if (axis == 0) {
    w.labelOrigin = side == 0 ? 16 : 14;
    at = HPY(w, position);
  } else {
    // The y caption was written at 90 degrees. Both the plotter's direction and the field HPLABEL
    // computes its offsets from must return to 0.
    w.direction = 0;
    OUTPUT(w, "DI;");
    w.labelOrigin = side == 0 ? 18 : 12;
    at = HPX(w, position);
  }

  // A range of zero width or a step that cannot be computed draws no ticks; no two ticks
  // of a sound axis share a plotter unit, which bounds the loop.
  if (!std::isfinite(step.step) || !std::isfinite(step.first) || !(step.step * (r.b - r.a) > 0)) return;
  const long long end = axis == 0 ? w.window.x2 : w.window.y2;
  const long long maxTicks = std::abs(axis == 0 ? w.window.x2 - w.window.x1 : w.window.y2 - w.window.y1) + 1;
  double v = step.first;
  for (long long count = 0; count < maxTicks; ++count) {
    long long c = axis == 0 ? HPX(w, v) : HPY(w, v);
    if (c > end) break;
    // The pen is lifted at the tick's outer end, which is the reference point for the label that
    // follows.
    if (axis == 0) OUTPUT(w, "PA" + pair(c, at) + ";PD;PR0," + std::to_string(tick) + ";PU;");
    else OUTPUT(w, "PA" + pair(at, c) + ";PD;PR" + std::to_string(tick) + ",0;PU;");
    HPLABEL(w, HPTICKTEXT(v, exponent));
    const double next = v + step.step;
    // A step too small to change v would repeat the same tick.
    if (next == v) break;
    v = next;
  }
}

}  // namespace plot
