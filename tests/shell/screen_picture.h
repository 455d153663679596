// Screen pictures for the shell's window tests: the live screen or a headless dump as
// cells, and a rectangle of it as text (UTF-8) or as one letter an attribute.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/cp437.h"
#include "platform/core/textscreen.h"

namespace screentest {

struct Snapshot {
  std::vector<pc::Cell> cells = std::vector<pc::Cell>(pc::kScreenCells);
  int cursorCol = 0, cursorRow = 0;
  const pc::Cell& at(int col, int row) const { return cells.at(std::size_t((row - 1) * pc::kScreenCols + col - 1)); }
};

inline Snapshot liveScreen() {
  Snapshot s;
  s.cells = pc::screen().saveAll();
  s.cursorCol = pc::screen().cursorCol();
  s.cursorRow = pc::screen().cursorRow();
  return s;
}

// The dumps a headless session wrote at the <Dump> marks of its script.
inline std::vector<Snapshot> markerDumps(const std::string& path) {
  std::ifstream in(path);
  std::vector<Snapshot> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("=== dump", 0) != 0 || line.find(": marker") == std::string::npos) continue;
    Snapshot s;
    std::getline(in, line);
    std::sscanf(line.c_str(), "mode %*d cursor %d,%d", &s.cursorCol, &s.cursorRow);
    for (int row = 1; row <= pc::kScreenRows && std::getline(in, line); ++row) {
      std::string_view rest = line;
      for (int col = 1; col <= pc::kScreenCols && !rest.empty(); ++col) {
        const pc::Utf8Char c = pc::decodeUtf8(rest);
        s.cells.at(std::size_t((row - 1) * pc::kScreenCols + col - 1)).ch = pc::unicodeToCp437(c.cp).value_or('?');
        rest.remove_prefix(std::max<std::size_t>(c.length, 1));
      }
    }
    std::getline(in, line);  // "attributes"
    for (int row = 1; row <= pc::kScreenRows && std::getline(in, line); ++row)
      for (int col = 1; col <= pc::kScreenCols; ++col)
        s.cells.at(std::size_t((row - 1) * pc::kScreenCols + col - 1)).attr =
            std::uint8_t(std::stoi(line.substr(std::size_t(col - 1) * 2, 2), nullptr, 16));
    out.push_back(s);
  }
  return out;
}

// The rectangle's rows as UTF-8, trailing blanks cut, joined by line ends.
inline std::string text(const Snapshot& s, int left, int top, int right, int bottom) {
  std::string out;
  for (int row = top; row <= bottom; ++row) {
    std::string line;
    for (int col = left; col <= right; ++col) line += char(s.at(col, row).ch);
    line.erase(line.find_last_not_of(' ') + 1);
    out += pc::cp437ToUtf8(line);
    if (row < bottom) out += '\n';
  }
  return out;
}

// One letter a cell by the legend, '?' for an attribute it does not name.
using Legend = std::vector<std::pair<std::uint8_t, char>>;
inline std::string attrs(const Snapshot& s, int left, int top, int right, int bottom, const Legend& legend) {
  std::string out;
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      char letter = '?';
      for (const auto& [attr, l] : legend)
        if (attr == s.at(col, row).attr) letter = l;
      out += letter;
    }
    if (row < bottom) out += '\n';
  }
  return out;
}

// A picture written as a raw literal that starts on the line after its opening quote.
inline std::string picture(const char* literal) {
  std::string p = literal;
  if (!p.empty() && p.front() == '\n') p.erase(0, 1);
  return p;
}

// `glyph` (UTF-8) n times.
inline std::string repeat(const std::string& glyph, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += glyph;
  return out;
}

}  // namespace screentest
