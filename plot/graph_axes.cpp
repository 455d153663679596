// The axes along the bottom (CPXAX) and left (CPYAX) edges of the current mask, drawn in
// the mask's viewport without clipping: ticks, labels and caption lie in the margins.
#include <algorithm>
#include <cmath>

#include "plot/graph_detail.h"

namespace plot {

namespace {

constexpr std::size_t kCaptionLimit = 15;
// Captions of 11 to 15 characters pass the length check, but CPXAX draws just their first 10.
constexpr std::size_t kXCaptionShown = 10;

struct XAxis {
  int n;
  bool labels;
  bool captioned;
  bool mirror;
};

// Moves to the world point and draws a tick `length` pixels down (x axis) or left (y axis);
// returns the tick's start.
pc::PixelPoint xTick(long double v, int length, bool mirror) {
  MoveToWorld(v, CurrentGraphState().YMin, mirror);
  pc::Graphics& g = graphics();
  const pc::PixelPoint p{g.getX(), g.getY()};
  g.line(p.x, p.y, p.x, p.y + length);
  return p;
}

pc::PixelPoint yTick(long double v) {
  MoveToWorld(CurrentGraphState().XMin, v, false);
  pc::Graphics& g = graphics();
  const pc::PixelPoint p{g.getX(), g.getY()};
  g.line(p.x, p.y, p.x - 5, p.y);
  return p;
}

// Page x of a world x as the axis shows it: mirrored axes run from the right.
std::int64_t shownPageX(long double v, bool mirror) {
  // Page x 1000 is shown at 8999 on a mirrored axis.
  const std::int64_t px = WorldToPage(v, CurrentGraphState().YMin).x;
  return mirror ? 9999 - px : px;
}

void XAxisTicks(const XAxis& ax) {
  const GraphState& s = CurrentGraphState();
  const long double a = s.XMin, b = s.XMax;
  const TickSteps t = TickStep(ax.n, a, b);
  const long double minorStep = t.step / t.minor;
  const TolerantLimits lim = TolerantRange(a, b);
  for (int i = 0;; ++i) {
    // Starts one full step before t.first to reach the minor ticks left of it. With first 10, step
    // 10, minor 5 and lim.lo 3, v runs 0, 2, 4 and so on, and the first tick drawn is at 4.
    // Multiplying by i keeps rounding errors from adding up.
    const long double v = t.first - t.step + i * minorStep;
    if (v > lim.hi) break;
    if (v >= lim.lo) xTick(v, 2, ax.mirror);
  }
  if (!ax.labels) return;
  const int d = LabelDecimals(a, b);
  int i = 0;
  // The limit is tested after the body, so t.first gets its tick without a test.
  do {
    const long double v = t.first + i * t.step;
    const pc::PixelPoint p = xTick(v, 4, ax.mirror);
    // Numeric labels give way to the caption at the axis's right end.
    const std::int64_t px = WorldToPage(v, s.YMin).x;
    // px is not mirrored, so on a mirrored axis the caption's end is the low side: px 2000 is
    // shown at 7999.
    const bool underCaption = ax.captioned && (ax.mirror ? px <= 2000 : px >= 8100);
    if (!underCaption) {
      const std::string text = LabelText(v, d, a, b);
      // j is the 1-based place of the first non-blank. At 8 pixels a character, the 4 * j shift
      // keeps the visible part centred whatever the padding: 8 characters with two leading blanks
      // give j = 3 and start at p.x - 40, so the digits span p.x - 24 to p.x + 24.
      const auto j = static_cast<std::int64_t>(text.find_first_not_of(' ') + 1);
      const std::int64_t left = d >= 0 ? p.x - 28 - 4 * j : p.x - 33;
      graphics().outTextXY(left, p.y + 9, text);
    }
    ++i;
  } while (t.first + i * t.step <= lim.hi);
}

// Returns false before drawing anything when no time step suits the range, so that CPXAX can fall
// back to numeric labels.
bool XAxisTimeTicks(const XAxis& ax) {
  const GraphState& s = CurrentGraphState();
  const long double a = s.XMin, b = s.XMax;
  const int k = XTimeStepIndex(ax.n, a, b);
  if (k == 0) return false;
  const long double step = XTimeStep(k);
  const long double minorStep = step / XTimeMinorCount(k);
  const long double first = TimeAxisFirst(a, step);
  // The 5 extra steps are a margin; the tests against lim drop those beyond the range.
  const auto count = static_cast<long long>(std::trunc((b - first) / minorStep)) + 5;
  const TolerantLimits lim = TolerantRange(a, b);
  for (long long i = 0; i <= count; ++i) {
    const long double v = first + i * minorStep;
    if (v >= lim.lo && v <= lim.hi) xTick(v, 2, ax.mirror);
  }
  for (long long i = 0; i <= count; ++i) {
    const long double v = first + i * minorStep;
    const long double q = v / step;
    // Rounds to the nearest whole step, away from zero at halves, to find the minor ticks that are
    // also major. With step 60, v = 45 gives q = 0.75 and whole = 1, which is skipped; v = 120
    // gives exactly 2 and is labelled. Negative q needs the subtraction: adding 0.5 to -1 would
    // truncate to 0.
    const long double whole = q >= 0 ? std::trunc(q + 0.5L) : std::trunc(q - 0.5L);
    if (std::fabs(q - whole) > 0.01L || v < lim.lo || v > lim.hi) continue;
    const pc::PixelPoint p = xTick(v, 4, ax.mirror);
    // Tested after xTick, so a tick above the caption keeps its longer mark and loses only its
    // label.
    if (ax.captioned && shownPageX(v, ax.mirror) >= 8500) continue;
    graphics().outTextXY(p.x - 32, p.y + 9, TimeLabel(v));
  }
  return true;
}

void YAxisTicks(int n, bool labels) {
  const GraphState& s = CurrentGraphState();
  const long double a = s.YMin, b = s.YMax;
  const TickSteps t = TickStep(n, a, b);
  const int d = LabelDecimals(a, b);
  const TolerantLimits lim = TolerantRange(a, b);
  int i = 0;
  do {
    const long double v = t.first + i * t.step;
    const pc::PixelPoint p = yTick(v);
    if (labels) graphics().outTextXY(p.x - 73, p.y - 3, LabelText(v, d, a, b));
    ++i;
  } while (t.first + i * t.step <= lim.hi);
}

// Keeps the contract of XAxisTimeTicks: false means nothing was drawn. There are no minor ticks,
// and each tick gets a label.
bool YAxisTimeTicks(int n) {
  const GraphState& s = CurrentGraphState();
  const long double a = s.YMin, b = s.YMax;
  const int k = YTimeStepIndex(n, a, b);
  if (k == 0) return false;
  const long double step = YTimeStep(k);
  const long double first = TimeAxisFirst(a, step);
  const auto count = static_cast<long long>(std::trunc((b - first) / step)) + 5;
  const TolerantLimits lim = TolerantRange(a, b);
  for (long long i = 0; i <= count; ++i) {
    const long double v = first + i * step;
    if (v < lim.lo || v > lim.hi) continue;
    const pc::PixelPoint p = yTick(v);
    graphics().outTextXY(p.x - 70, p.y - 3, TimeLabel(v));
  }
  return true;
}

}  // namespace

void CPXAX(int n, int labels, std::string_view caption, bool mirror) {
  GraphStatement("CPXAX");
  GraphRequireLength(caption, kCaptionLimit);
  GraphRequireOpen();
  // n is held to 2..20, so 0 becomes 2 and 50 becomes 20. labels 1 and 2 both become true, which
  // gives a failed time axis its numeric labels.
  const XAxis ax{std::clamp(n, 2, 20), labels != 0, !caption.empty(), mirror};
  // Clipping must be off until the end, or the labels below the mask would be cut; the closing
  // call turns it on again.
  SetMaskViewport(false);
  DefaultText();
  pc::Graphics& g = graphics();
  const pc::PixelPoint from = PageToMaskPixel(0, 0, mirror), to = PageToMaskPixel(9999, 0, mirror);
  g.line(from.x, from.y, to.x, to.y);
  if (labels != 2 || !XAxisTimeTicks(ax)) XAxisTicks(ax);
  if (!caption.empty()) {
    // Taken without mirroring, so the caption stays at the right end on either kind of axis. It
    // ends 10 pixels short of the edge: 4 characters start at c.x - 42, and 10 at c.x - 90.
    const pc::PixelPoint c = PageToMaskPixel(9999, 0, false);
    if (caption.size() <= kXCaptionShown)
      g.outTextXY(c.x - 8 * static_cast<std::int64_t>(caption.size()) - 10, c.y + 9, caption);
    else g.outTextXY(c.x - 90, c.y + 9, caption.substr(0, kXCaptionShown));
  }
  RestoreText();
  SetMaskViewport(true);
}

void CPYAX(int n, int labels, std::string_view caption) {
  GraphStatement("CPYAX");
  GraphRequireLength(caption, kCaptionLimit);
  GraphRequireOpen();
  n = std::max(n, 1);
  SetMaskViewport(false);
  DefaultText();
  pc::Graphics& g = graphics();
  const pc::PixelPoint top = PageToMaskPixel(0, 6999, false), bottom = PageToMaskPixel(0, 0, false);
  g.line(top.x, top.y, bottom.x, bottom.y);
  if (labels != 2 || !YAxisTimeTicks(n)) YAxisTicks(n, labels != 0);
  // Writes the caption downwards, one character every 10 pixels from the top of the mask; a 15th
  // character starts at y = 140. The negative x lies left of the viewport and shows only while
  // clipping is off.
  for (std::size_t i = 0; i < caption.size(); ++i)
    g.outTextXY(-70, 10 * static_cast<std::int64_t>(i), caption.substr(i, 1));
  SetMaskViewport(true);
  RestoreText();
}

}  // namespace plot
