/*
 * Keeps the text screen as one row-by-row array of cells and does all drawing, saving and
 * scrolling on it in memory. Rectangle operations go through cell() and setCell(), which check
 * column and row, while running text and attributes work on a linear offset and so pass from one
 * row into the next. The video mode decides the cursor's scan lines, so changing it also resets
 * the cursor shape.
 */
#include "platform/core/textscreen.h"

#include <algorithm>

#include "platform/core/machine.h"

namespace pc {

TextScreen::TextScreen() : cells_(kScreenCells) {}

bool TextScreen::onScreen(int col, int row) { return col >= 1 && col <= kScreenCols && row >= 1 && row <= kScreenRows; }

void TextScreen::setVideoMode(int mode) {
  mode_ = mode == 7 ? 7 : 3;
  // A shape set earlier, even a hidden one, is lost here, so callers set theirs after the mode.
  shape_ = normalCursor();
}

Cell TextScreen::cell(int col, int row) const {
  if (!onScreen(col, row)) return Cell{};
  return cells_.at((row - 1) * kScreenCols + col - 1);
}

void TextScreen::setCell(int col, int row, Cell c) {
  if (onScreen(col, row)) cells_.at((row - 1) * kScreenCols + col - 1) = c;
}

void TextScreen::writeText(int col, int row, std::string_view text, std::uint8_t attr) {
  // Column 81 of row 1 gives offset 80, the first cell of row 2. Characters at negative offsets
  // are dropped but still counted, so the rest of the text keeps its place.
  long offset = long(row - 1) * kScreenCols + (col - 1);
  for (char ch : text) {
    if (offset >= 0 && offset < kScreenCells) cells_.at(offset) = Cell{std::uint8_t(ch), attr};
    ++offset;
  }
}

void TextScreen::setAttrs(int col, int row, int count, std::uint8_t attr) {
  long offset = long(row - 1) * kScreenCols + (col - 1);
  for (int i = 0; i < count; ++i, ++offset)
    if (offset >= 0 && offset < kScreenCells) cells_.at(offset).attr = attr;
}

void TextScreen::fillRect(int left, int top, int right, int bottom, Cell c) {
  for (int r = std::max(top, 1); r <= std::min(bottom, kScreenRows); ++r)
    for (int col = std::max(left, 1); col <= std::min(right, kScreenCols); ++col) setCell(col, r, c);
}

CellRect TextScreen::saveRect(int left, int top, int right, int bottom) const {
  // The clipped bounds are stored, not the requested ones, so that restoreRect() walks the same
  // cells in the same order.
  CellRect r{std::max(left, 1), std::max(top, 1), std::min(right, kScreenCols), std::min(bottom, kScreenRows), {}};
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) r.cells.push_back(cell(col, row));
  return r;
}

void TextScreen::restoreRect(const CellRect& r) {
  std::size_t i = 0;
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right && i < r.cells.size(); ++col) setCell(col, row, r.cells.at(i++));
}

void TextScreen::restoreAll(const std::vector<Cell>& cells) {
  for (std::size_t i = 0; i < cells_.size() && i < cells.size(); ++i) cells_.at(i) = cells.at(i);
}

void TextScreen::scrollUp(int left, int top, int right, int bottom, Cell blank) {
  // Going from the top down, each row is read before it is overwritten.
  for (int row = top; row < bottom; ++row)
    for (int col = left; col <= right; ++col) setCell(col, row, cell(col, row + 1));
  for (int col = left; col <= right; ++col) setCell(col, bottom, blank);
}

void TextScreen::setCursor(int col, int row) {
  if (!onScreen(col, row)) return;
  cursorCol_ = col;
  cursorRow_ = row;
}

bool TextScreen::cursorHidden() const {
  int lastLine = monochrome() ? 13 : 7;
  return (shape_.start & 0x20) != 0 || (shape_.start & 0x1F) > lastLine;
}

CursorShape TextScreen::normalCursor() const { return monochrome() ? CursorShape{12, 13} : CursorShape{6, 7}; }

TextScreen& screen() { return machine().screen; }

}  // namespace pc
