// The text screen: one 80 x 25 buffer of cells, as the PC's text-mode video memory.
//
// A cell is a code page 437 character byte and an attribute byte: foreground in the low
// nibble (PC colour order: 1 blue, 2 green, 4 red, 8 bright), background in bits 4-6,
// bit 7 blink. Columns and rows count from 1; every write is clipped to the screen.
// Everything that draws text writes into the one buffer `pc::screen()`; the backend
// shows it (see platform/text/textsession.h), programs never talk to the terminal.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pc {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;
constexpr int kScreenCells = kScreenCols * kScreenRows;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

constexpr std::uint8_t makeAttr(int fg, int bg) { return std::uint8_t((fg & 0x0F) + 16 * (bg & 0x0F)); }

// Cursor shape as BIOS video function 1 sets it: start and end scan line of the cell
// (8 lines on a colour screen, 14 on a monochrome one). Bit 5 of the start line, or a
// start line below the cell's last line, hides the cursor.
struct CursorShape {
  std::uint8_t start = 6;
  std::uint8_t end = 7;
  bool operator==(const CursorShape&) const = default;
};

// The line-drawing characters of a frame in code page 437, the one table every frame
// of the suite is drawn from.
struct FrameGlyphs {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr FrameGlyphs kSingleFrame = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};  // ┌ ┐ └ ┘ ─ │
constexpr FrameGlyphs kDoubleFrame = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};  // ╔ ╗ ╚ ╝ ═ ║

// A saved rectangle of cells, row by row.
struct CellRect {
  int left = 1, top = 1, right = 0, bottom = 0;
  std::vector<Cell> cells;
};

class TextScreen {
 public:
  TextScreen();

  // Video mode 3 (colour, 8 scan lines a cell) or 7 (monochrome, 14).
  int videoMode() const { return mode_; }
  void setVideoMode(int mode);
  bool monochrome() const { return mode_ == 7; }

  Cell cell(int col, int row) const;
  void setCell(int col, int row, Cell c);

  // Writes text from (col, row) on as video memory is written: past column 80 it goes
  // on at the next row (col may exceed 80: the offset (row-1)*80 + col-1 is taken), and
  // what falls beyond the last cell is dropped.
  void writeText(int col, int row, std::string_view text, std::uint8_t attr);
  // Changes only the attributes of `count` cells from (col, row), running on like text.
  void setAttrs(int col, int row, int count, std::uint8_t attr);
  void fillRect(int left, int top, int right, int bottom, Cell c);

  CellRect saveRect(int left, int top, int right, int bottom) const;
  void restoreRect(const CellRect& r);
  // The whole screen, 2000 cells (4000 bytes of video memory).
  std::vector<Cell> saveAll() const { return cells_; }
  void restoreAll(const std::vector<Cell>& cells);

  // Scrolls the rectangle up by one row; the bottom row fills with `blank`.
  void scrollUp(int left, int top, int right, int bottom, Cell blank);

  int cursorCol() const { return cursorCol_; }
  int cursorRow() const { return cursorRow_; }
  // Positions outside the screen are ignored.
  void setCursor(int col, int row);
  CursorShape cursorShape() const { return shape_; }
  void setCursorShape(CursorShape s) { shape_ = s; }
  bool cursorHidden() const;
  // The shape of a visible cursor for this mode: underline or (insert) half block.
  CursorShape normalCursor() const;

 private:
  static bool onScreen(int col, int row);
  std::vector<Cell> cells_;
  int mode_ = 3;
  int cursorCol_ = 1, cursorRow_ = 1;
  CursorShape shape_;
};

// The program's one text screen.
TextScreen& screen();

}  // namespace pc
