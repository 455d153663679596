// The screen dump of the headless backend, written and read in one place.
//
// A dump is:
//
//   === dump <n>: <why> ===           why: "marker", "end" or "keys ran out"
//   mode <3|7> cursor <col>,<row> <shown|hidden>
//   25 lines of screen text in UTF-8, trailing blanks cut
//   attributes
//   25 lines of 80 attributes, two hex digits each
//   tones
//   one line per tone since the last dump: "<hz> Hz <ms> ms at <t> ms"
//
// The backend appends one dump after the other to its dump file; readScreenDumps gives
// them back, for the tests of whole programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/textscreen.h"

namespace pc {

// The screen's cells and cursor at one moment.
struct Snapshot {
  std::vector<Cell> cells = std::vector<Cell>(kScreenCells);  // row by row
  int videoMode = 3;
  int cursorCol = 1, cursorRow = 1;
  bool cursorHidden = false;
  // The cell at column `col`, row `row` (both from 1).
  const Cell& at(int col, int row) const {
    return cells.at(static_cast<std::size_t>((row - 1) * kScreenCols + col - 1));
  }
};

// The screen as it is now.
Snapshot snapshotOf(const TextScreen& s);

// One dump read back: the screen with why it was dumped and the tones since the dump
// before it, each "<hz> Hz <ms> ms at <t> ms".
struct ScreenDump : Snapshot {
  std::string why;
  std::vector<std::string> tones;
};

// The screen as dump text: the part of a dump from its mode line up to "tones".
std::string screenDumpText(const TextScreen& s);
// The dump's header line, "=== dump <n>: <why> ===", with its line end.
std::string dumpHeader(int n, const std::string& why);

// The dumps in `text` (a dump file's contents), in order. A cell the text lacks (a cut
// trailing blank) is a blank; a glyph without a code page 437 code reads as '?'.
std::vector<ScreenDump> readScreenDumps(std::string_view text);

}  // namespace pc
