// JOVK's conversion: the EXP header and values, normalising, the output.
#include <algorithm>

#include "tools/jovk/jovk.h"

namespace jovk {

namespace {

// Columns from..to (counted from 1) of the line, as far as it reaches.
std::string_view field(std::string_view line, std::size_t from, std::size_t to) {
  // Without this test substr would throw for a start beyond the end of the line. A line that ends
  // inside the field gives the part present: 33 characters still yield three of the columns 31-34.
  if (line.size() < from) return {};
  return line.substr(from - 1, to - from + 1);
}

std::string_view afterBlanks(std::string_view text) {
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

}  // namespace

ExperimentHeader ParseExperimentHeader(std::string_view line) {
  // Columns 1-30 hold three reals that the conversion does not use; they are skipped.
  ExperimentHeader h;
  std::int32_t n = 0, last = 0;
  if (pc::parseInteger(afterBlanks(field(line, 31, 34)), n) != 0) n = 0;
  const bool lastValid = pc::parseInteger(afterBlanks(field(line, 36, 39)), last) == 0;
  h.points = n;
  h.valid = lastValid && n >= 0 && n <= kMaxPoints;
  return h;
}

int ReadExperimentValues(pc::TextReader& in, ExperimentalSpectrum& s, const std::function<void()>& tick) {
  int count = 0;
  while (!in.eof()) {
    tick();
    // Skips blanks and line ends before the next value, so empty lines at the end of the file are
    // not counted as one; the loop test then ends the reading.
    if (in.seekEof()) continue;
    ++count;
    const pc::Real48 v = in.readReal48();
    // With 3 points, values 1 to 3 become x(1..3) and values 4 to 6 become y(1..3); a seventh is
    // counted but not stored.
    if (count <= s.points) s.x.at(count) = v;
    else if (count <= 2 * s.points) s.y.at(count - s.points) = v;
  }
  return count;
}

bool NormalizeSpectrum(ExperimentalSpectrum& s, const std::function<void()>& every10th) {
  long double max = -1.0E9L;
  for (int i = 1; i <= s.points; ++i) max = std::max<long double>(max, s.y.at(i));
  if (max <= 0) return false;
  // A trial pass whose results are dropped: it lets RangeExceeded out before any y is changed, so
  // the caller never gets a half-scaled table. Quotients cannot exceed 1, but a large negative y
  // over a tiny maximum can leave the range, such as -1E30 / 1E-30.
  for (int i = 1; i <= s.points; ++i) tools::Stored(s.y.at(i) / max);
  for (int i = 1; i <= s.points; ++i) {
    s.y.at(i) = s.y.at(i) / max;
    if (i % 10 == 0) every10th();
  }
  return true;
}

void WriteSuiteSpectrum(pc::TextWriter& out, std::string_view title, const ExperimentalSpectrum& s,
                        const std::function<void()>& tick) {
  out.writeInteger(s.points, 10);
  out.writeLine();
  out.writeLine(title);
  for (int i = 1; i <= s.points; ++i) {
    tick();
    out.writeLine(pc::joinFields({pc::formatFixed(s.x.at(i), 15, 3), pc::formatFixed(s.y.at(i), 15, 3)}));
  }
}

void ToggleBlock(tools::ToolScreen& ts, ToggleBlockState& t, int col, int row) {
  ts.gotoXY(col, row);
  ts.write(t.state == 1 ? "\xDC" : "\xDF");
  t.state = t.state == 1 ? 0 : 1;
}

}  // namespace jovk
