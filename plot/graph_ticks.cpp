// Tick steps, label decimals and label texts of the axes, in extended precision: the
// decade boundaries (log10 1000 = 3 exactly) depend on it.
#include <array>
#include <cmath>

#include "platform/core/textio.h"
#include "plot/graph_detail.h"

namespace plot {

namespace {

// Just below log10 2 and just above log10 5: an interval of exactly 5 x 10^k takes the
// step 2 x 10^k.
constexpr long double kLog2 = 0.301029995663981L;
constexpr long double kLog5 = 0.698970004336019L;

constexpr std::array<long double, 17> kXTimeSteps = {5,    10,   20,   30,   60,    120,   180,   300,  600,
                                                     1200, 1800, 3600, 7200, 14400, 21600, 43200, 86400};
constexpr std::array<int, 17> kXTimeMinor = {5, 5, 4, 6, 6, 6, 6, 5, 5, 6, 6, 6, 4, 4, 6, 6, 6};
constexpr std::array<long double, 19> kYTimeSteps = {1,   2,    5,    10,   20,   30,    60,    120,   180,  300,
                                                     600, 1200, 1800, 3600, 7200, 14400, 21600, 43200, 86400};

// The largest k with steps[k] <= per (1-based), 0 when there is none or when it is the
// table's last entry, which only bounds the table.
template <std::size_t N>
int timeStepIndex(const std::array<long double, N>& steps, int n, long double a, long double b) {
  const long double per = (b - a) / n;
  int k = static_cast<int>(N);
  while (k > 0 && steps.at(static_cast<std::size_t>(k - 1)) > per) --k;
  return k == static_cast<int>(N) ? 0 : k;
}

// Two digits of a clock field: "0" before a value below ten.
std::string clockField(long double v, long double belowForZero) {
  return (v < belowForZero ? "0" : "") + pc::formatFixed(v, 0, 0);
}

}  // namespace

TickSteps TickStep(int n, long double a, long double b) {
  long double L = std::log((b - a) / n) / std::log(10.0L);
  long double f = L - std::trunc(L);
  if (L < 0 && f != 0) L -= 1;
  if (f < 0) f += 1;
  const long double k = std::trunc(L);
  TickSteps t;
  long double exponent = k;
  if (f < kLog2) {
    t.minor = 5;
  } else if (f < kLog5) {
    exponent = k + kLog2;
    t.minor = 4;
  } else {
    exponent = k + kLog5;
    t.minor = 5;
  }
  t.step = std::exp(std::log(10.0L) * exponent);
  t.first = (std::trunc(a / t.step) - 1) * t.step;
  while (a - t.first > 0.001L * t.step) t.first += t.step;
  return t;
}

int LabelDecimals(long double a, long double b) {
  const long double r = std::fabs(b - a);
  if (r >= 1000000) return -1;
  if (r >= 100) return 0;
  if (r >= 0.00001L) return 2 - static_cast<int>(std::nearbyint(std::log(r) / 3.0L));
  return -1;
}

TolerantLimits TolerantRange(long double a, long double b) {
  return {a >= 0 ? a * 0.99999999L : a * 1.00000001L, b > 0 ? b * 1.00000001L : b * 0.99999999L};
}

std::string LabelText(long double v, int d, long double a, long double b) {
  if (std::fabs(v) < 0.001L && b - a > 100000) return d == 0 ? "     0" : "   0.0";
  if (d < 0) return ScientificText(v, 1);
  return pc::formatFixed(v, 8, d);
}

std::string TimeLabel(long double t) {
  const bool negative = t < 0;
  t = std::fabs(t) + 0.00001L;
  const long double h = std::trunc(t / 3600);
  std::string s = h == 0 ? "00:" : clockField(h, 10) + ":";
  t -= 3600 * h;
  const long double m = std::trunc(t / 60);
  s += m == 0 ? "00:" : clockField(m, 10) + ":";
  t -= 60 * m;
  s += t == 0 ? "00" : clockField(t, 9.5L);
  if (negative) s.at(0) = '-';
  return s;
}

// A negative start is floored, so that the ticks between a and the first multiple of
// the step towards zero are not lost.
long double TimeAxisFirst(long double a, long double step) { return std::floor(a / step / 0.99999999L) * step; }

int XTimeStepIndex(int n, long double a, long double b) { return timeStepIndex(kXTimeSteps, n, a, b); }
int YTimeStepIndex(int n, long double a, long double b) { return timeStepIndex(kYTimeSteps, n, a, b); }
long double XTimeStep(int k) { return kXTimeSteps.at(static_cast<std::size_t>(k - 1)); }
int XTimeMinorCount(int k) { return kXTimeMinor.at(static_cast<std::size_t>(k - 1)); }
long double YTimeStep(int k) { return kYTimeSteps.at(static_cast<std::size_t>(k - 1)); }

}  // namespace plot
