// Frames and shadows around screen areas.
#include "toolbox/frame.h"

#include <algorithm>

namespace toolbox {

// Frame lines, separators and shadows are written cell by cell to the one screen that pc::screen()
// returns. Nothing is remembered between calls: whoever wants the background back takes ShadowArea
// before drawing, since the drawing overwrites cells and DrawShadow replaces their attributes.
const pc::FrameGlyphs& FrameCharsOf(FrameStyle style) {
  return style == FrameStyle::Double ? pc::kDoubleFrame : pc::kSingleFrame;
}

void DrawFrame(int left, int top, int width, int height, FrameStyle style, std::uint8_t attr) {
  // The four corners need two separate columns and rows; a smaller rectangle draws nothing.
  if (width < 2 || height < 2) return;
  pc::TextScreen& s = pc::screen();
  const pc::FrameGlyphs& f = FrameCharsOf(style);
  // Both edges are inclusive: left 4 and width 74 give right 77.
  const int right = left + width - 1, bottom = top + height - 1;
  // setCell ignores cells off the screen, so each cell is clipped on its own.
  for (int col = left + 1; col < right; ++col) {
    s.setCell(col, top, {f.horizontal, attr});
    s.setCell(col, bottom, {f.horizontal, attr});
  }
  for (int row = top + 1; row < bottom; ++row) {
    s.setCell(left, row, {f.vertical, attr});
    s.setCell(right, row, {f.vertical, attr});
  }
  s.setCell(left, top, {f.topLeft, attr});
  s.setCell(right, top, {f.topRight, attr});
  s.setCell(left, bottom, {f.bottomLeft, attr});
  s.setCell(right, bottom, {f.bottomRight, attr});
}

void DrawSeparator(int left, int row, int width, FrameStyle style, std::uint8_t attr) {
  if (width < 2) return;
  const bool dbl = style == FrameStyle::Double;
  pc::TextScreen& s = pc::screen();
  const int right = left + width - 1;
  // The line is single in both styles; only the tees at its ends differ, to fit single or double
  // sides.
  for (int col = left + 1; col < right; ++col) s.setCell(col, row, {0xC4, attr});
  s.setCell(left, row, {std::uint8_t(dbl ? 0xC7 : 0xC3), attr});
  s.setCell(right, row, {std::uint8_t(dbl ? 0xB6 : 0xB4), attr});
}

pc::CellRect ShadowArea(int left, int top, int width, int height) {
  // The saved block is the rectangle itself with its shadow, two columns and one row more: left 4
  // and width 74 reach column 79.
  const int right = std::min(left + width + 1, pc::kScreenCols);
  const int bottom = std::min(top + height, pc::kScreenRows);
  return pc::screen().saveRect(std::max(left, 1), std::max(top, 1), right, bottom);
}

void DrawShadow(int left, int top, int width, int height) {
  pc::TextScreen& s = pc::screen();
  const std::uint8_t attr = s.monochrome() ? pc::makeAttr(0, 0) : pc::makeAttr(8, 0);
  const int right = left + width - 1, bottom = top + height - 1;
  auto darken = [&](int col, int row) {
    // The cell is read before it is written, so the range is tested here and not left to setCell.
    if (col < 1 || col > pc::kScreenCols || row < 1 || row > pc::kScreenRows) return;
    pc::Cell c = s.cell(col, row);
    c.attr = attr;
    s.setCell(col, row, c);
  };
  for (int row = top + 1; row <= bottom + 1; ++row) {
    darken(right + 1, row);
    darken(right + 2, row);
  }
  // Stops at `right`: the loop above has already darkened the two cells beyond it in this row.
  for (int col = left + 2; col <= right; ++col) darken(col, bottom + 1);
}

}  // namespace toolbox
