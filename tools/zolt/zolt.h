// ZOLT, the line-list mixer: up to ten line lists, each intensity scaled by its list's
// weight / 2^(spins - 1), merged into one list sorted by frequency and written as a
// new line list ("00 " and the title, then frequency and intensity, 10.3 each).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/real48.h"
#include "platform/core/textio.h"
#include "tools/common/tools.h"

namespace zolt {

// The lines ZOLT holds from all its lists together.
inline constexpr std::size_t kMaxLines = 3000;

// ZOLT.INI (suite/parameterfiles.h).
using suite::LineSpectrumAdditionParameters;

struct Line {
  pc::Real48 frequency;
  pc::Real48 intensity;
};

// W / exp((S - 1) ln 2), S - 1 formed in 16 bits without sign. A power beyond the
// extended range ends the program with run-time error 205 (floating overflow).
pc::Real48 ListFactor(pc::Real48 weight, std::uint16_t spins);

// Appends the lines of one line list, each intensity times `factor`: the header is
// skipped, then one pair a line until nothing but blanks is left (I/O checking on; a
// number, or a scaled intensity, that the 6-byte real cannot hold ends the program with
// error 106 as a number that does not read). `tick` runs once a record. False when the lines would exceed kMaxLines; the lines
// read so far stay appended.
bool ReadLineList(std::string_view path, pc::Real48 factor, std::vector<Line>& lines,
                  const std::function<void()>& tick);

// Ascending by frequency; equal frequencies keep their order.
void SortLines(std::vector<Line>& lines);

// "00 " + title, then a line per pair: frequency (10.3), intensity (10.3); an intensity
// that fills its field gets a blank before it, so that the two numbers stay apart.
void WriteLineList(pc::TextWriter& out, std::string_view title, const std::vector<Line>& lines,
                   const std::function<void()>& tick);

[[noreturn]] void ZoltMain(tools::ToolScreen& ts);

}  // namespace zolt
