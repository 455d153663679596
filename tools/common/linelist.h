// What KELB and DUNO share: their line table and its reader, the first lines of their
// parameter files, the point scratch file and the spectrum file they write from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/real48.h"
#include "platform/textio.h"

namespace tools {

// ---- The line table ----

// One row: frequency [Hz], intensity, width at half height [Hz].
struct LineRow {
  pc::Real48 frequency;
  pc::Real48 intensity;
  pc::Real48 width;
};

// The lines of a line list that fall into the line window and reach the minimum
// intensity, in file order. `accepted` counts every such line, also those beyond the
// table's capacity, which are not kept; `totalLines` counts the data records.
struct LineTable {
  std::size_t capacity = 0;
  std::vector<LineRow> rows;
  int accepted = 0;
  int totalLines = 0;
  bool overflowed() const { return static_cast<std::size_t>(accepted) > capacity; }
};

inline constexpr std::size_t kKelbLineRows = 1990;
inline constexpr std::size_t kDunoLineRows = 2727;

// What a line must meet to be kept, and the width it gets.
struct LineWindow {
  pc::Real48 lineLo;
  pc::Real48 lineHi;
  pc::Real48 minInt;
  pc::Real48 commonWidth;
};

// Reads the records of a line list whose header line was skipped, while the file is not
// at its end and no read failed: a record counts when anything but blanks and line ends
// is left; frequency and intensity are read free-format with I/O checking off and the
// rest of the line skipped; a record read without error and inside the window becomes a
// row. A failed read ends the reading after its record. `tick` runs once a record.
void ReadLineRecords(pc::TextReader& list, const LineWindow& window, LineTable& table,
                     const std::function<void()>& tick);

// Opens `path` (I/O checking on: a missing file is a run-time error), skips the header
// line, reads the records and closes the file.
void ReadLineListFile(std::string_view path, const LineWindow& window, LineTable& table,
                      const std::function<void()>& tick);

// ---- The parameter files KELB.INI and DUNO.INI ----

// Their first lines: the line list, the output path, the line-specific-width flag, the
// plot window and the line window, then the minimum intensity and the common width that
// open line 5. Line 3's flag is its first character (a blank for an empty line).
struct LorentzJob {
  std::string lineListPath;
  std::string outputPath;
  char lineSpecific = ' ';
  pc::Real48 plotLo, plotHi, lineLo, lineHi;
  pc::Real48 minInt, width;
  LineWindow lineWindow() const { return {lineLo, lineHi, minInt, width}; }
};

// Reads lines 1 to 4 and the first two numbers of line 5, with the reader's I/O checking.
void ReadLorentzJob(pc::TextReader& ini, LorentzJob& job);

// A free-format 16-bit integer; a number outside -32768..32767 ends the program with
// run-time error 201 (range check).
std::int16_t ReadInt16(pc::TextReader& ini);

// ---- The point scratch file and the spectrum file ----

struct SpectrumPoint {
  pc::Real48 x;
  pc::Real48 y;
};

inline constexpr std::string_view kKelbScratchFile = "KELB.TMP";
inline constexpr std::string_view kDunoScratchFile = "DUNO.TMP";

// The scratch file holds the points as computed, one a line: x and y each in the
// shortest decimal form that reads back to the same value, right-aligned in 12 columns,
// a blank between them. Nothing is lost, so the largest point divided by the largest
// value is exactly 1.
void WriteScratchPoint(pc::TextWriter& scratch, const SpectrumPoint& p);
// Reads x and y and skips the rest of the line.
SpectrumPoint ReadScratchPoint(pc::TextReader& scratch);
// Rewrites the file empty: a file of length 0 stays.
void EmptyScratchFile(std::string_view name);

// One point line of the spectrum file: x (10.3) and y / maxY (10.5).
void WriteSpectrumPoint(pc::TextWriter& out, const SpectrumPoint& p, long double maxY);

// Copies `count` points from the scratch file to a new spectrum file at `outputPath`:
// `countText` and `title` as its first two lines, then the points scaled by 1 / maxY.
// `tick` runs once a point. I/O checking on throughout.
void CopyScratchToSpectrum(std::string_view scratchName, std::string_view outputPath, std::string_view countText,
                           std::string_view title, int count, long double maxY, const std::function<void()>& tick);

}  // namespace tools
