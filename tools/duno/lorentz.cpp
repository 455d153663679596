// The absorption and dispersion sum at one point.
#include <cmath>
#include <numbers>

#include "tools/duno/duno.h"

namespace duno {

// Adds up the lines near x, each as absorption and dispersion mixed by p, and stores every
// intermediate result through Stored so that an overflow leaves as RangeExceeded. Line widths must
// not be 0.
pc::Real48 LorentzSum(const std::vector<tools::LineRow>& lines, long double x, long double p, long double cutoff) {
  pc::Real48 y;
  for (const tools::LineRow& line : lines) {
    const pc::Real48 d = tools::Stored(x - line.frequency);
    if (std::fabs(static_cast<long double>(d)) > cutoff) continue;
    // At d = width / 2, u is 1: the absorption is half its peak I / (pi w), and the dispersion
    // equals the absorption.
    const long double u = 2 * d / line.width;
    const pc::Real48 absorption =
        tools::Stored(line.intensity / (std::numbers::pi_v<long double> * line.width) / (1 + u * u));
    const pc::Real48 dispersion = tools::Stored(2 * absorption * d / line.width);
    y = tools::Stored(y + p * absorption + (1 - p) * dispersion);
  }
  return y;
}

}  // namespace duno
