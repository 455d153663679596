// KELB, the band-model Lorentz generator: the lines of a line list form bands (lines
// closer together than the band width, each band widened by half a band width on both
// sides); the spectrum's points are shared out over the bands in proportion to their
// widths, and the gaps between them get none, apart from a zero point at each end of
// the window that lies beyond the outer bands. A value of the band model or of the
// points that the 6-byte real cannot hold throws tools::RangeExceeded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "tools/common/tools.h"

namespace kelb {

// KELB.INI (suite/parameterfiles.h); its number of lines is not used.
using suite::BandspecificLorentzParameters;

// A band: its first and last line (table indices from 0) and its edges [Hz].
struct Band {
  std::size_t first = 0;
  std::size_t last = 0;
  pc::Real48 lo;
  pc::Real48 hi;
};

struct Gap {
  pc::Real48 start;
  pc::Real48 end;
};

// 1: no gap outside the outer bands, 2: one on one side, 3: one on both sides.
using CompressionMode = std::uint8_t;

struct BandModel {
  std::vector<Band> bands;  // at most one a line
  std::vector<Gap> gaps;    // bands + 1
  pc::Real48 totalBand;
  pc::Real48 totalGap;
  CompressionMode mode = 1;
  bool leadingPoint = false;   // a zero point at plotLo
  bool trailingPoint = false;  // a zero point at plotHi
};

// The bands of `lines` (at least one, in table order, assumed ascending) for the band
// width, their edges cut at the window, the gaps and the mode.
BandModel BuildBandModel(const std::vector<tools::LineRow>& lines, long double plotLo, long double plotHi,
                         long double bandWidth);

// Whether the points can be shared out: the bands have a width in all, and none has its
// high edge below its low edge (lines out of order, or a band beyond the plot window),
// which would give the others more points than the budget.
bool BandsHaveWidth(const BandModel& model);

// Why the points of `lines` cannot be shared out over their bands (the model built with
// `bandWidth`), or an empty text when they can.
std::string BandProblem(const std::vector<tools::LineRow>& lines, const BandModel& model, long double bandWidth);

// The points of each band, so that they and the zero end points make exactly the
// budget N, the count shown as the data points: of N less the end points, band k gets
// Trunc(share x width / totalBand) and the last band what the others leave.
// totalBand must not be 0.
std::vector<int> BandPointCounts(const BandModel& model, int budget);

// The n points of a band, from its low edge in equal steps to its high edge; each y is
// the sum of the Lorentz lines of this band only, of area I each. One point stands at
// the low edge; none for n <= 0.
std::vector<tools::SpectrumPoint> BandPoints(const std::vector<tools::LineRow>& lines, const Band& band, int n);

// The status message of band k (from 1) with n points over `width` Hz.
std::string BandStatusText(std::size_t k, int n, long double width);

[[noreturn]] void KelbMain(tools::ToolScreen& ts);

}  // namespace kelb
