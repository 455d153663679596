// Screen pictures and a headless fixture for the kit's tests.
//
// A picture is the smallest rectangle of a screen that shows a behaviour: its text as
// rows of UTF-8 joined by '\n', or its attributes as one letter a cell by a legend.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../forms/screentest.h"
#include "platform/core/cp437.h"
#include "platform/core/textscreen.h"
#include "toolbox/menu.h"

namespace kittest {

using Cells = std::vector<pc::Cell>;  // 80 x 25, row by row

struct Rect {
  int left, top, right, bottom;
};

inline const pc::Cell& at(const Cells& cells, int col, int row) {
  return cells.at(std::size_t((row - 1) * pc::kScreenCols + col - 1));
}

inline std::string textPicture(const Cells& cells, Rect r) {
  std::string out;
  for (int row = r.top; row <= r.bottom; ++row) {
    if (row > r.top) out += '\n';
    for (int col = r.left; col <= r.right; ++col) pc::appendUtf8(out, pc::cp437ToUnicode(at(cells, col, row).ch));
  }
  return out;
}

// Attribute letters; an attribute the legend lacks shows as '?'.
using Legend = std::map<std::uint8_t, char>;

inline std::string attrPicture(const Cells& cells, Rect r, const Legend& legend) {
  std::string out;
  for (int row = r.top; row <= r.bottom; ++row) {
    if (row > r.top) out += '\n';
    for (int col = r.left; col <= r.right; ++col) {
      const auto it = legend.find(at(cells, col, row).attr);
      out += it == legend.end() ? '?' : it->second;
    }
  }
  return out;
}

// The cells of a headless dump.
inline Cells cellsOf(const formstest::Dump& d) {
  Cells cells;
  for (int row = 0; row < pc::kScreenRows; ++row) {
    const std::string& line = d.lines.at(std::size_t(row));
    std::size_t i = 0;
    for (int col = 1; col <= pc::kScreenCols; ++col) {
      std::uint8_t ch = ' ';
      if (i < line.size()) {
        const pc::Utf8Char u = pc::decodeUtf8(std::string_view(line).substr(i));
        i += std::max<std::size_t>(u.length, 1);
        ch = pc::unicodeToCp437(u.cp).value_or('?');
      }
      cells.push_back(pc::Cell{ch, d.attr(col, row + 1)});
    }
  }
  return cells;
}

inline Cells liveCells() { return pc::screen().saveAll(); }

// Whether two screens hold the same cells; the first difference when not.
inline testing::AssertionResult sameCells(const Cells& got, const Cells& want) {
  for (int row = 1; row <= pc::kScreenRows; ++row)
    for (int col = 1; col <= pc::kScreenCols; ++col) {
      const pc::Cell a = at(got, col, row), b = at(want, col, row);
      if (a == b) continue;
      char buf[96];
      std::snprintf(buf, sizeof buf, "cell (%d, %d) is %02X/%02X, expected %02X/%02X (char/attr)", col, row, a.ch,
                    a.attr, b.ch, b.attr);
      return testing::AssertionFailure() << buf;
    }
  return testing::AssertionSuccess();
}

// A screen with something on every row, so that what the kit puts back shows: row 1
// dots, rows 2-24 a desktop of full blocks (blue on grey), row 25 a file indicator.
inline void drawDesktop() {
  pc::TextScreen& s = pc::screen();
  s.fillRect(1, 1, 80, 1, {'.', 0x07});
  s.fillRect(1, 2, 80, 24, {219, 0x71});
  s.fillRect(1, 25, 80, 25, {' ', 0x70});
  s.writeText(61, 25, "File:  UNTITLED.ORV", 0x70);
}

class KitTest : public formstest::ScreenTest {
 protected:
  // The cells of the dumps taken at the script's <Dump> marks (not those at a session's end).
  std::vector<Cells> shots() const {
    std::vector<Cells> out;
    std::ifstream f(dumpPath());
    std::string line;
    while (std::getline(f, line)) {
      if (line.rfind("=== dump", 0) != 0 || line.find(": marker ===") == std::string::npos) continue;
      formstest::Dump d;
      std::getline(f, line);  // mode and cursor
      for (int r = 0; r < pc::kScreenRows && std::getline(f, line); ++r) d.lines.push_back(line);
      std::getline(f, line);  // "attributes"
      for (int r = 0; r < pc::kScreenRows && std::getline(f, line); ++r) d.attrs.push_back(line);
      out.push_back(cellsOf(d));
    }
    return out;
  }
};

// Reads events until one is not kEventNone (at most `polls` reads).
inline toolbox::Event nextEvent(toolbox::MenuBar& bar, int polls = 60) {
  toolbox::Event e;
  for (int i = 0; i < polls && e.type == toolbox::kEventNone; ++i) e = bar.ReadEvent();
  return e;
}

}  // namespace kittest
