// RAVO, the spectrum mixer: up to ten SpectrumFiles on one x grid become one result.
// Methods 0 and 1 divide each spectrum by its trapezoid integral and multiply it by its
// weight and number of spins before adding them point by point; method 2 (and any
// higher value) subtracts spectrum 2 from spectrum 1. Only spectrum 1 is held; the
// others are read again whenever they are needed. Subtractions show the root mean
// square of the result as "Variance".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "suite/limits.h"
#include "suite/spectrumfile.h"
#include "tools/common/tools.h"

namespace ravo {

inline constexpr int kMaxPoints = suite::kMaxSpectrumPoints;
// Two first x values or steps agree within 0.01; the small addition lets a difference
// of exactly 0.01 in decimal pass although its binary value lies a little above.
inline constexpr long double kGridTolerance = 0.01L + 1e-9L;

// RAVO.INI (suite/parameterfiles.h).
using suite::LorentzMixParameters;

struct MixInput {
  std::string path;
  pc::Real48 weight;
  std::uint16_t spins = 1;
  std::string title;
  int points = 0;
  pc::Real48 firstX;
  pc::Real48 step;  // second x minus first x
  pc::Real48 lastX;
  bool evenGrid = true;  // every step agrees with the first one
  pc::Real48 integral;
  pc::Real48 factor;  // weight x spins / integral
};

// Spectrum 1's x and y and the result, entry i-1 for point i.
struct MixTables {
  std::vector<pc::Real48> x = std::vector<pc::Real48>(kMaxPoints);
  std::vector<pc::Real48> y1 = std::vector<pc::Real48>(kMaxPoints);
  std::vector<pc::Real48> r = std::vector<pc::Real48>(kMaxPoints);
};

// A spectrum file opened and its header read, `title` set. A file that cannot be opened
// or a count that does not read ends RAVO with the run time's error, naming the file
// and the line.
suite::SpectrumFileReader OpenSpectrum(std::string_view path, std::string& title);
// The next point; false, with the point (0, 0), at the end of the file. A lone x at the
// end reads with y 0. A value that does not read ends RAVO as OpenSpectrum does.
bool ReadCheckedPoint(suite::SpectrumFileReader& f, suite::SpectrumPoint& p);

// Reads a spectrum's title and counts its points; with `tables` (spectrum 1) its first
// kMaxPoints points are kept. A point line that does not read (a value beyond the 6-byte
// real among them) ends the points there; the first two must read. A step between them
// that the 6-byte real cannot hold throws tools::RangeExceeded. `tick` runs once a
// record after the second.
void ReadLorentzSpectrum(MixInput& in, MixTables* tables, const std::function<void()>& tick);

// The status texts for every spectrum that cannot be mixed, in order; empty when all
// can: tables exceeded, fewer than two points, an uneven grid, a grid other than
// spectrum 1's, or a subtraction without a second spectrum.
std::vector<std::string> CheckSpectra(const std::vector<MixInput>& inputs, std::uint8_t method);

// The mixing arithmetic below throws tools::RangeExceeded where a value would leave the
// 6-byte range.

// The trapezoid integral of the first n points of the file, with step h.
pc::Real48 IntegrateSpectrum(std::string_view path, long double h, int n);
// R := sum of F(s) y_s over the spectra, with F(1) y1 from the tables.
void ConnectSpectra(const std::vector<MixInput>& inputs, MixTables& t, int n);
// R := y1 - y2.
void SubtractIntensities(const MixInput& second, MixTables& t, int n);
// sqrt(sum of R(i)^2 / n).
pc::Real48 RootMeanSquare(const MixTables& t, int n);
// n (bare), the title, then X(i) and R(i) (15.5 each, an R that fills its field after a
// blank) a line.
void WriteMixedSpectrum(pc::TextWriter& out, std::string_view title, const MixTables& t, int n,
                        const std::function<void()>& tick);

[[noreturn]] void RavoMain(tools::ToolScreen& ts);

}  // namespace ravo
