// Number forms and conversions shared by the HP-GL writer's sources.
#pragma once

#include <string>

namespace plot::hpgl {

// Fixed point with three decimals, '-' when negative: the form of every real parameter.
std::string F(double v);

// Trunc into a whole number: NaN gives 0, values beyond +-(2^31 - 1) are held there, so
// that negating the result is always defined.
int TruncToInt(double v);

struct CosSin {
  double c = 1, s = 0;
};
// Cosine and sine of an angle in degrees, exact for multiples of 90.
CosSin CosSinDeg(double degrees);

}  // namespace plot::hpgl
