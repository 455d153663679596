// ZOLT's lines: the list factor, reading the lists, sorting and writing the result.
#include <algorithm>
#include <cmath>

#include "platform/core/runerror.h"
#include "suite/linelist.h"
#include "tools/zolt/zolt.h"

namespace zolt {

// Turns weighted line lists into one sorted list. ListFactor gives a list's scale, so weight 1
// with 3 spins becomes 1 / 4 = 0.25, and ReadLineList applies it while appending to a vector
// shared by all lists. SortLines belongs after the last list and before WriteLineList, which
// writes the lines in the order it finds them.
pc::Real48 ListFactor(pc::Real48 weight, std::uint16_t spins) {
  const auto exponent = static_cast<std::uint16_t>(spins - 1);
  const long double power = std::exp(exponent * std::log(2.0L));
  if (!std::isfinite(power)) pc::runError(pc::kFloatingPointOverflow);
  return weight / power;
}

bool ReadLineList(std::string_view path, pc::Real48 factor, std::vector<Line>& lines,
                  const std::function<void()>& tick) {
  pc::TextReader in;
  in.open(path);
  in.skipLine();
  bool fits = true;
  suite::ReadLineRecords(in, suite::LineFields::kFrequencyAndIntensity, tick, [&](const suite::LineRecord& r, bool) {
    fits = lines.size() < kMaxLines;
    // A scaled intensity the 6-byte real cannot hold counts as a number that does not
    // read, on the intensity's line.
    const long double scaled = factor * r.intensity;
    if (fits && !pc::fitsReal48(scaled)) pc::runError(pc::kInvalidNumericFormat, in.place());
    if (fits) lines.push_back(Line{r.frequency, scaled});
    return fits;
  });
  in.close();
  return fits;
}

void SortLines(std::vector<Line>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    return static_cast<long double>(a.frequency) < static_cast<long double>(b.frequency);
  });
}

void WriteLineList(pc::TextWriter& out, std::string_view title, const std::vector<Line>& lines,
                   const std::function<void()>& tick) {
  out.writeLine("00 " + std::string(title));
  for (const Line& line : lines) {
    tick();
    out.writeLine(pc::joinFields({pc::formatFixed(line.frequency, 10, 3), pc::formatFixed(line.intensity, 10, 3)}));
  }
}

}  // namespace zolt
