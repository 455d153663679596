// The spectrum file's reader: the header, the points and where each reading ends.
#include "suite/spectrumfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using suite::HeaderReading;
using suite::PointReading;

// The initial values matter: when the header fails they are what the caller gets, and the cases
// with a bad header expect them.
struct Reading {
  HeaderReading header = HeaderReading::kRead;
  std::string title;
  std::vector<std::pair<long double, long double>> points;
  PointReading last = PointReading::kEnd;  // the reading that ended the points
  std::string place;                       // where the reader stood then
};

// Reads the header first, since the points follow it, then points until a reading gives something
// other than kPoint.
Reading readAll(const std::string& text) {
  suite::SpectrumFileReader f;
  f.openText(text);
  Reading r;
  r.header = f.readHeader(r.title);
  if (r.header != HeaderReading::kRead) return r;
  suite::SpectrumPoint p;
  while ((r.last = f.readPoint(p)) == PointReading::kPoint) r.points.emplace_back(p.x, p.y);
  // A lone x at the end still counts as a point, with y 0, so "3" on the last line gives {3, 0}.
  if (r.last == PointReading::kLoneX) r.points.emplace_back(p.x, p.y);
  // Taken right after the last reading, while the reader still stands at the value that stopped
  // it.
  r.place = f.place();
  return r;
}

TEST(SpectrumFileReader, HeaderPointsAndTheirEnd) {
  using P = std::vector<std::pair<long double, long double>>;
  struct Case {
    std::string text;
    HeaderReading header;
    std::string title;
    P points;
    PointReading last;
    std::string place;  // for a value that does not read
  };
  // The count must read as an integer (3.0 and 99999999999 do not) but does not limit the points:
  // 3 is written over two points, and 7 over one. A pair may be split over two lines, and a third
  // number on a line is ignored. A byte 0x1A ends the text, so the "3 4" behind it is not seen.
  const std::vector<Case> cases = {
      {"   3\r\n  title  \r\n1 2\r\n3 4 5\r\n\r\n \t \r\n",
       HeaderReading::kRead,
       "  title  ",
       {{1, 2}, {3, 4}},
       PointReading::kEnd,
       ""},
      {"2\nLF only\n1 2\n3 4", HeaderReading::kRead, "LF only", {{1, 2}, {3, 4}}, PointReading::kEnd, ""},
      {"2\r\nt\r\n1\r\n2\r\n3 4\r\n", HeaderReading::kRead, "t", {{1, 2}, {3, 4}}, PointReading::kEnd, ""},
      {"\r\n  7\r\nt\r\n1 2\r\n", HeaderReading::kRead, "t", {{1, 2}}, PointReading::kEnd, ""},  // count on line 2
      {"0\r\nno points\r\n", HeaderReading::kRead, "no points", {}, PointReading::kEnd, ""},
      {"2\r\nt\r\n1 2\r\n3\r\n", HeaderReading::kRead, "t", {{1, 2}, {3, 0}}, PointReading::kLoneX, ""},
      {"2\r\nt\r\n1 2\r\n3 x\r\n5 6\r\n", HeaderReading::kRead, "t", {{1, 2}}, PointReading::kNotANumber, "line 4"},
      {"2\r\nt\r\n1,5 2\r\n", HeaderReading::kRead, "t", {}, PointReading::kNotANumber, "line 3"},
      {"2\r\nt\r\n1 2\r\n1e39 1\r\n", HeaderReading::kRead, "t", {{1, 2}}, PointReading::kOutOfRange, "line 4"},
      {"2\r\nt\r\n1 2\r\n\x1a"
       "3 4\r\n",
       HeaderReading::kRead,
       "t",
       {{1, 2}},
       PointReading::kEnd,
       ""},
      {"  \r\n\t\r\n", HeaderReading::kEmpty, "", {}, PointReading::kEnd, ""},
      {"", HeaderReading::kEmpty, "", {}, PointReading::kEnd, ""},
      {"3.0\r\nt\r\n", HeaderReading::kNoCount, "", {}, PointReading::kEnd, ""},
      {"99999999999\r\nt\r\n", HeaderReading::kNoCount, "", {}, PointReading::kEnd, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Reading r = readAll(c.text);
    EXPECT_EQ(r.header, c.header);
    EXPECT_EQ(r.title, c.title);
    EXPECT_EQ(r.points, c.points);
    EXPECT_EQ(r.last, c.last);
    if (!c.place.empty()) { EXPECT_TRUE(r.place.ends_with(", " + c.place)) << r.place; }
  }
}

TEST(SpectrumFileReader, ATitleKeepsItsFirst255Characters) {
  // The 45 characters beyond 255 are dropped with their line. Left in the text they would be read
  // as the first point, and the count of one point below would fail.
  const Reading r = readAll("1\r\n" + std::string(300, 'T') + "\r\n1 2\r\n");
  EXPECT_EQ(r.title, std::string(255, 'T'));
  EXPECT_EQ(r.points.size(), 1u);
}

TEST(SpectrumFileReader, AFileThatCannotBeOpenedGivesItsError) {
  // A failed open is reported by the returned number, and the program goes on.
  suite::SpectrumFileReader f;
  EXPECT_EQ(f.open("/nonexistent/NONE.XYP"), 3);
}

}  // namespace
