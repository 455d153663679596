// Pictures of the text screen and of headless dumps.
#include <cstdio>

#include "platform/core/cp437.h"
#include "support.h"

namespace testsupport {

namespace {

// The first entry with the attribute wins. An attribute outside the legend shows as '?', so an
// unexpected colour is visible in the picture.
char letterOf(std::uint8_t attr, const Legend& legend) {
  for (const auto& [a, letter] : legend)
    if (a == attr) return letter;
  return '?';
}

// Both columns are included. Each cell becomes one character in UTF-8, so the text may have more
// bytes than columns.
std::string glyphs(const Snapshot& s, int left, int right, int row) {
  std::string out;
  for (int col = left; col <= right; ++col) pc::appendUtf8(out, pc::cp437ToUnicode(s.at(col, row).ch));
  return out;
}

std::string letters(const Snapshot& s, int left, int right, int row, const Legend& legend) {
  std::string out;
  for (int col = left; col <= right; ++col) out += letterOf(s.at(col, row).attr, legend);
  return out;
}

// For a text of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole text
// goes.
void cutTrailingBlanks(std::string& text) { text.erase(text.find_last_not_of(' ') + 1); }

}  // namespace

Snapshot liveScreen() { return pc::snapshotOf(pc::screen()); }

std::vector<ScreenDump> readDumps(const fs::path& path) { return pc::readScreenDumps(readFile(path)); }

// Keeps the dumps whose reason is "marker", in file order, and of each just the Snapshot part; the
// reason and the tones are dropped.
std::vector<Snapshot> markerDumps(const fs::path& path) {
  std::vector<Snapshot> shots;
  for (const ScreenDump& d : readDumps(path))
    if (d.why == "marker") shots.push_back(d);
  return shots;
}

// Line ends stand between the rows and not after the last, so a picture of one row has none. With
// `trim`, each row loses its own trailing blanks.
std::string textPicture(const Snapshot& s, Rect r, bool trim) {
  std::string out;
  for (int row = r.top; row <= r.bottom; ++row) {
    std::string line = glyphs(s, r.left, r.right, row);
    if (trim) cutTrailingBlanks(line);
    out += line;
    if (row < r.bottom) out += '\n';
  }
  return out;
}

std::string textAt(const Snapshot& s, int col, int row, int len) { return glyphs(s, col, col + len - 1, row); }

std::string textAt(const Snapshot& s, int col, int row, std::string_view expected) {
  int glyphCount = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. A two-byte
  // character such as C3 A9 thus counts once, and the length comes out in columns, not bytes.
  for (const char c : expected) glyphCount += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return textAt(s, col, row, glyphCount);
}

std::string screenRow(const Snapshot& s, int row) {
  std::string line = glyphs(s, 1, pc::kScreenCols, row);
  cutTrailingBlanks(line);
  return line;
}

std::string attrPicture(const Snapshot& s, Rect r, const Legend& legend) {
  std::string out;
  for (int row = r.top; row <= r.bottom; ++row) {
    out += letters(s, r.left, r.right, row, legend);
    if (row < r.bottom) out += '\n';
  }
  return out;
}

// Puts glyphs and attribute letters side by side, as in "|Ab|xy|". Every row ends with a line end,
// the last one too, unlike in textPicture and attrPicture.
std::string screenPicture(const Snapshot& s, Rect r, const Legend& legend) {
  std::string out;
  for (int row = r.top; row <= r.bottom; ++row)
    out += "|" + glyphs(s, r.left, r.right, row) + "|" + letters(s, r.left, r.right, row, legend) + "|\n";
  return out;
}

void expectGoldenPicture(const fs::path& golden, const Snapshot& s, std::initializer_list<Rect> rects,
                         const Legend& legend) {
  char line[80];
  std::snprintf(line, sizeof line, "cursor %d,%d %s\n", s.cursorCol, s.cursorRow, s.cursorHidden ? "hidden" : "shown");
  // Copied out at once, because `line` is written again for each rectangle.
  std::string all = line;
  for (const Rect& r : rects) {
    // The limits go into the golden text, so a moved rectangle shows up even when its cells look
    // the same.
    std::snprintf(line, sizeof line, "columns %d-%d, rows %d-%d\n", r.left, r.right, r.top, r.bottom);
    all += line + screenPicture(s, r, legend);
  }
  expectGolden(golden, all);
}

// Compares character and attribute row by row and stops at the first cell that differs, so the
// message names one place, counted from 1.
testing::AssertionResult sameCells(const Snapshot& got, const Snapshot& want) {
  for (int row = 1; row <= pc::kScreenRows; ++row)
    for (int col = 1; col <= pc::kScreenCols; ++col) {
      const pc::Cell a = got.at(col, row), b = want.at(col, row);
      if (a == b) continue;
      char buf[96];
      std::snprintf(buf, sizeof buf, "cell (%d, %d) is %02X/%02X, expected %02X/%02X (char/attr)", col, row, a.ch,
                    a.attr, b.ch, b.attr);
      return testing::AssertionFailure() << buf;
    }
  return testing::AssertionSuccess();
}

// Lets a raw literal begin on the line below its opening quote: one leading line end is dropped,
// and a second would stay as an empty row.
std::string picture(const char* literal) {
  std::string p = literal;
  if (!p.empty() && p.front() == '\n') p.erase(0, 1);
  return p;
}

std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += piece;
  return out;
}

// Cuts each tone before " at ", leaving out what follows, so tones can be compared without it. A
// text without " at " is kept whole, since find then gives npos.
std::vector<std::string> toneList(const ScreenDump& d) {
  std::vector<std::string> list;
  for (const std::string& t : d.tones) list.push_back(t.substr(0, t.find(" at ")));
  return list;
}

}  // namespace testsupport
