// JOVK, the converter: an ExperimentalSpectrumFile (*.EXP) becomes a SpectrumFile,
// its y values optionally divided by the largest one.
//
// The EXP file: a header line cut by columns (1-10, 11-20, 21-30 reals, 31-34 the point
// count n, 36-39 an integer that must be valid), then n x values and n y values,
// free-format in any line layout.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "suite/limits.h"
#include "tools/common/tools.h"

namespace jovk {

inline constexpr int kMaxPoints = suite::kMaxSpectrumPoints;

// JOVK.INI (suite/parameterfiles.h): "Y" exactly divides y by its largest value.
using suite::ConverterParameters;

struct ExperimentHeader {
  int points = 0;      // n; 0 when its field is no integer
  bool valid = false;  // columns 36-39 hold an integer, and n fits the tables
};

// A field holds its number after leading blanks and nothing else (trailing blanks make
// it invalid, an empty field is invalid). n outside 0..kMaxPoints is refused as well.
ExperimentHeader ParseExperimentHeader(std::string_view line);

// X and Y, indexed from 1 as the tables were (entry 0 unused), 0 where nothing was read.
struct ExperimentalSpectrum {
  int points = 0;
  std::vector<pc::Real48> x = std::vector<pc::Real48>(kMaxPoints + 1);
  std::vector<pc::Real48> y = std::vector<pc::Real48>(kMaxPoints + 1);
};

// The values after the header (I/O checking on; a value beyond the 6-byte real is
// refused as a number that does not read): the first n into X, the next n into Y;
// values beyond 2n are passed over. `tick` runs once a pass of the loop. Returns the
// number of values found.
int ReadExperimentValues(pc::TextReader& in, ExperimentalSpectrum& s, const std::function<void()>& tick);

// Divides Y(1..n) by the largest of them; `every10th` runs at each tenth point. False,
// and nothing changed, when that largest value is not above 0; tools::RangeExceeded,
// with nothing changed, when a quotient would leave the 6-byte range.
bool NormalizeSpectrum(ExperimentalSpectrum& s, const std::function<void()>& every10th);

// n (I10), the title, then X(i) and Y(i) (15.3 each, a Y that fills its field after a
// blank) a line.
void WriteSuiteSpectrum(pc::TextWriter& out, std::string_view title, const ExperimentalSpectrum& s,
                        const std::function<void()>& tick);

// The normalising mark: the lower half block, then the upper one, in turn.
struct ToggleBlockState {
  int state = 1;
};
void ToggleBlock(tools::ToolScreen& ts, ToggleBlockState& t, int col, int row);

[[noreturn]] void JovkMain(tools::ToolScreen& ts);

}  // namespace jovk
