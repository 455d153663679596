// DUNO, the plain Lorentz generator: steps + 1 equidistant points across the plot
// window, each the sum over the lines within 30 largest widths of it of a mix of
// absorption and dispersion shape.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "tools/common/tools.h"

namespace duno {

// DUNO.INI (suite/parameterfiles.h); its number of lines is not used.
using suite::NormalLorentzParameters;

// y at x: over the lines with |x - f| <= cutoff, p times the absorption
// A = I / (pi w) / (1 + (2d/w)^2) plus (1 - p) times the dispersion 2 A d / w. A value
// the 6-byte real cannot hold throws tools::RangeExceeded, here and in the spectrum.
pc::Real48 LorentzSum(const std::vector<tools::LineRow>& lines, long double x, long double p, long double cutoff);

// The N points into the open scratch file; returns the largest y. `tick` runs once a point.
pc::Real48 CalculateLorentzSpectrum(pc::TextWriter& scratch, const NormalLorentzParameters& p,
                                    const tools::LineTable& table, const std::function<void()>& tick);

[[noreturn]] void DunoMain(tools::ToolScreen& ts);

}  // namespace duno
