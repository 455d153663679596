// The spectrum file (*.XYP) as the suite's programs read it: line 1 a whole number (the
// writer's count; readers count the points instead), line 2 the title, then one point a
// line, x and y read free-format and the rest of the line not read. A pair may span two
// lines; blanks and line ends at the end add no point. The engine, KELB, DUNO, RAVO,
// JOVK and the viewer's Save write it; the viewer and RAVO read it through
// SpectrumFileReader, each with its own answer to what does not read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/real48.h"
#include "platform/core/textio.h"

namespace suite {

struct SpectrumPoint {
  pc::Real48 x;
  pc::Real48 y;
};

enum class HeaderReading : std::uint8_t {
  kRead,
  kEmpty,    // the file holds nothing but blanks and line ends
  kNoCount,  // the first item is no whole number
};

enum class PointReading : std::uint8_t {
  kPoint,
  kEnd,         // only blanks and line ends are left: no point
  kNotANumber,  // x or y is no number
  kOutOfRange,  // x or y lies beyond the 6-byte real
  kLoneX,       // the file ends after an x; y reads 0, as free format reads the end
};

// Reads one spectrum file from its start; it owns the file's text.
class SpectrumFileReader {
 public:
  // The DOS error number (0: opened).
  int open(std::string_view path);
  void openText(std::string_view text);

  // The count (free-format, so it may stand on a later line) and the title, the line
  // after it, at most 255 characters. `title` is empty unless kRead.
  HeaderReading readHeader(std::string& title);
  // The next point; the reader then stands behind its line. After a value that does not
  // read it stands behind that value, and place() names its line.
  PointReading readPoint(SpectrumPoint& point);
  // True when nothing at all is left, not even a blank.
  bool atEnd() { return file_.eof(); }
  // The file's name and, while it is open, the line the reader stands on.
  std::string place() const { return file_.place(); }

 private:
  PointReading readValue(pc::Real48& value);

  pc::TextReader file_{false};
};

}  // namespace suite
