/*
 * Turns doubles into the numbers and texts a plot needs: clamped integers, exact quarter turns,
 * powers and logarithms of ten, axis steps and tick labels. HPSLOG10 and HPPOW10 pass finite
 * results through HPROUND15, so that noise in the last digits does not push a value off a whole
 * decade. HPDECADE builds on the first, and HPNICESTEP on HPDECADE and HPPOW10.
 */
#include "plot/hpgl.h"
#include "plot/hpgl_detail.h"
#include "platform/core/textio.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <numbers>

namespace plot {

namespace hpgl {

std::string F(double v) { return pc::formatFixed(v, 0, 3); }

int TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  // Casting a double outside the range of int is undefined, so both ends are held before the cast.
  if (v >= INT_MAX) return INT_MAX;
  if (v <= -INT_MAX) return -INT_MAX;
  return static_cast<int>(v);
}

CosSin CosSinDeg(double degrees) {
  double r = std::fmod(degrees, 360.0);
  // -90 becomes 270 and gets exactly {0, -1}; cos and sin of a rounded radian value would leave a
  // tiny remainder.
  if (r < 0) r += 360.0;
  if (r == 0) return {1, 0};
  if (r == 90) return {0, 1};
  if (r == 180) return {-1, 0};
  if (r == 270) return {0, -1};
  double rad = degrees * std::numbers::pi / 180.0;
  return {std::cos(rad), std::sin(rad)};
}

}  // namespace hpgl

double HPROUND15(double v) {
  if (!std::isfinite(v)) return v;
  std::array<char, 40> buf;
  // One digit before the point and 14 after it make 15, so 0.1 + 0.2 comes back as 0.3.
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 14);
  double back = v;
  std::from_chars(buf.data(), r.ptr, back);
  return back;
}

double HPSLOG10(double v) {
  if (v == 0) return 0;
  return HPROUND15((v < 0 ? -1 : 1) * std::log10(std::fabs(v)));
}

double HPPOW10(double x) {
  if (std::isnan(x)) return x;
  if (x != std::trunc(x)) return HPROUND15(std::exp(x * std::numbers::ln10));
  // A whole power: repeated factors, as many as |x|; beyond the range of a double the
  // product is infinite or 0 anyway.
  if (std::fabs(x) > 400) return x > 0 ? HUGE_VAL : 0.0;
  // Repeated factors of 0.1 gather error, which the final rounding removes. For x = 0 the loop
  // does not run and the result is 1.
  const double factor = x > 0 ? 10.0 : 0.1;
  double p = 1;
  for (long k = std::lround(std::fabs(x)); k > 0; --k) p *= factor;
  return HPROUND15(p);
}

int HPDECADE(double x) {
  double l = HPSLOG10(std::fabs(x));
  if (!std::isfinite(l)) return 0;
  // trunc goes toward 0, so a negative fraction needs one more step down: 0.05 has the logarithm
  // -1.3, which gives -1 and then -2.
  if (l >= 0 || l == std::trunc(l)) return static_cast<int>(std::trunc(l));
  return static_cast<int>(std::trunc(l)) - 1;
}

double HPNICESTEP(double x) {
  if (x == 0 || !std::isfinite(x)) return x;
  int d = HPDECADE(x);
  double m = x / HPPOW10(d);
  // For 0.03 the decade is -2 and m is 3, which becomes 2.5 and returns 0.025. A negative x
  // matches no range and keeps its own size.
  if (m >= 1 && m < 1.5) m = 1;
  else if (m >= 1.5 && m < 2.2) m = 2;
  else if (m >= 2.2 && m < 3.5) m = 2.5;
  else if (m >= 3.5 && m < 6) m = 5;
  else if (m >= 6 && m <= 10) m = 10;
  return HPROUND15(m * HPPOW10(d));
}

std::string HPTICKTEXT(double v, int exponent) {
  std::string text = hpgl::F(v / HPPOW10(exponent));
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The point goes after the zeros, so 10.000 ends as 10 and keeps the zero before the point.
  if (!text.empty() && text.back() == '.') text.pop_back();
  // A value that accumulated to a hair below 0 is still 0.
  if (text == "-0") text = "0";
  return text;
}

}  // namespace plot
