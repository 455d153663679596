// Lines and filled polygons on the framebuffer.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/framebuffer.h"

namespace pc {

namespace {

// Beyond this magnitude a line is first cut down to a box this large, in extended
// precision, so that the exact integer stepping below cannot overflow.
constexpr std::int64_t kExactLimit = std::int64_t{1} << 40;
constexpr long double kCutBox = static_cast<long double>(std::int64_t{1} << 32);

// Below 2^40 in magnitude, two coordinates differ by less than 2^41, so stepLine's 2 * i * rise
// stays under 2^83 and fits __int128.
bool isExact(PixelPoint p) {
  return p.x > -kExactLimit && p.x < kExactLimit && p.y > -kExactLimit && p.y < kExactLimit;
}

// Liang-Barsky against the box [-kCutBox, kCutBox]^2; false when nothing is left.
bool cutToBox(PixelPoint& a, PixelPoint& b) {
  const long double x0 = static_cast<long double>(a.x), y0 = static_cast<long double>(a.y);
  const long double dx = static_cast<long double>(b.x) - x0;
  const long double dy = static_cast<long double>(b.y) - y0;
  long double t0 = 0, t1 = 1;
  const long double p[4] = {-dx, dx, -dy, dy};
  // Point t of the segment is within side i while t * p[i] <= q[i]. Where p[i] is negative the
  // segment enters through that side, which raises t0; where it is positive it leaves, which
  // lowers t1.
  const long double q[4] = {x0 + kCutBox, kCutBox - x0, y0 + kCutBox, kCutBox - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      // Parallel to this side, where the division below would be by zero: the segment is either
      // wholly beyond the side or not limited by it.
      if (q[i] < 0) return false;
      continue;
    }
    const long double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  auto at = [&](long double t) { return PixelPoint{std::llround(x0 + t * dx), std::llround(y0 + t * dy)}; };
  const PixelPoint na = at(t0), nb = at(t1);
  a = na;
  b = nb;
  return true;
}

// Floor of n / d for d > 0.
__int128 floorDiv(__int128 n, __int128 d) {
  __int128 q = n / d;
  if ((n % d != 0) && (n < 0)) --q;
  return q;
}

// Steps along the major axis from `a` to `b`; `minor(i)` gives the minor coordinate after
// i steps. Only the steps whose major coordinate lies in [lo, hi] are visited.
template <typename Plot>
void stepLine(std::int64_t major0, std::int64_t major1, std::int64_t minor0, std::int64_t dMinor, std::int64_t lo,
              std::int64_t hi, Plot plot) {
  const std::int64_t dMajor = major1 - major0;
  const std::int64_t sMajor = dMajor < 0 ? -1 : 1;
  const std::int64_t sMinor = dMinor < 0 ? -1 : 1;
  const __int128 len = dMajor < 0 ? -__int128{dMajor} : __int128{dMajor};
  const __int128 rise = dMinor < 0 ? -__int128{dMinor} : __int128{dMinor};
  // Clipping only selects which steps are visited. i still counts from major0, so a clipped line
  // keeps the pixels of the whole one, and the loop is no longer than the clip range.
  const std::int64_t from = std::max(std::min(major0, major1), lo);
  const std::int64_t to = std::min(std::max(major0, major1), hi);
  for (std::int64_t m = from; m <= to; ++m) {
    const __int128 i = sMajor > 0 ? __int128{m} - major0 : __int128{major0} - m;
    // Rounds i * rise / len to nearest, halves away from the start: (0,0) to (4,2) gives y 0, 1,
    // 1, 2, 2. Swapping the ends can therefore pick other pixels. len is 0 only for a single
    // point, as the major axis is the longer one.
    const __int128 off = len == 0 ? 0 : floorDiv(2 * i * rise + len, 2 * len);
    plot(m, static_cast<std::int64_t>(minor0 + sMinor * off));
  }
}

}  // namespace

void drawLine(Framebuffer& fb, PixelPoint a, PixelPoint b, std::uint8_t colour, PixelOp op, const ClipRect& clip) {
  const ClipRect c = clipToBuffer(fb, clip);
  if (c.left > c.right || c.top > c.bottom) return;
  if ((!isExact(a) || !isExact(b)) && !cutToBox(a, b)) return;
  const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
  // The longer axis is stepped, x on a tie, so the other moves at most one pixel per step and the
  // line has no gaps.
  if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
    stepLine(a.x, b.x, a.y, dy, c.left, c.right, [&](std::int64_t x, std::int64_t y) {
      if (y >= c.top && y <= c.bottom) fb.setPixel(x, y, colour, op);
    });
  } else {
    stepLine(a.y, b.y, a.x, dx, c.top, c.bottom, [&](std::int64_t y, std::int64_t x) {
      if (x >= c.left && x <= c.right) fb.setPixel(x, y, colour, op);
    });
  }
}

void fillPolygonInterior(Framebuffer& fb, std::span<const PixelPoint> points, std::uint8_t colour,
                         const ClipRect& clip) {
  const ClipRect c = clipToBuffer(fb, clip);
  if (points.size() < 3 || c.left > c.right || c.top > c.bottom) return;
  std::vector<long double> crossings;
  for (std::int64_t y = c.top; y <= c.bottom; ++y) {
    crossings.clear();
    const long double yc = static_cast<long double>(y);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PixelPoint p = points[i], q = points[(i + 1) % points.size()];
      if (p.y == q.y) continue;
      const std::int64_t lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
      // Half-open in y: a vertex the outline passes through counts once, a peak twice or not at
      // all, so the crossings stay even. The square (0,0)..(4,4) fills rows 0 to 3, not row 4.
      if (y < lo || y >= hi) continue;
      const long double t =
          (yc - static_cast<long double>(p.y)) / (static_cast<long double>(q.y) - static_cast<long double>(p.y));
      crossings.push_back(static_cast<long double>(p.x) +
                          t * (static_cast<long double>(q.x) - static_cast<long double>(p.x)));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Both ends are included: crossings 1.5 and 4.5 fill 2 to 4. The clamp to the clip comes
      // before the cast, so that a far crossing cannot overflow the integer.
      const long double from = std::max(std::ceil(crossings[i]), static_cast<long double>(c.left));
      const long double to = std::min(std::floor(crossings[i + 1]), static_cast<long double>(c.right));
      if (from > to) continue;
      for (std::int64_t x = static_cast<std::int64_t>(from); x <= static_cast<std::int64_t>(to); ++x)
        fb.setPixel(x, y, colour);
    }
  }
}

}  // namespace pc
