// The kit's screen services.
#include "toolbox/screen.h"

#include <algorithm>

#include "platform/text/mouse.h"

namespace toolbox {

void WriteText(int col, int row, std::string_view text, std::uint8_t attr) {
  if (row < 1 || row > pc::kScreenRows) return;
  pc::TextScreen& s = pc::screen();
  for (char ch : text) {
    // Five characters from column 78 fill 78, 79 and 80; the other two are dropped.
    if (col > pc::kScreenCols) break;
    s.setCell(col++, row, {std::uint8_t(ch), attr});
  }
}

void FillArea(int col, int row, int width, int height, std::uint8_t ch, std::uint8_t attr) {
  // fillRect takes the last column and row, so a width of 0 would put the right edge left of
  // `col`.
  if (width < 1 || height < 1) return;
  pc::screen().fillRect(col, row, col + width - 1, row + height - 1, {ch, attr});
}

void ClearStatusRow(std::uint8_t attr) { FillArea(1, pc::kScreenRows, pc::kScreenCols, 1, ' ', attr); }

bool TextCursorOff() {
  pc::TextScreen& s = pc::screen();
  // Read before the new shape is set, since the answer is about the state before the call.
  const bool was = !s.cursorHidden();
  s.setCursorShape(pc::CursorShape{0x20, 0});
  return was;
}

void TextCursorOn() { pc::screen().setCursorShape(pc::screen().normalCursor()); }

bool MouseCursorOff() { return pc::hideMouseCursor(); }

void MouseCursorOn() { pc::showMouseCursor(); }

// The mouse position counts 8 units to a cell, from 0: column 80, row 25 is (632, 192).
void SetMouseCell(int col, int row) { pc::setMousePosition(8 * (col - 1), 8 * (row - 1)); }

void SetMouseCursorMasks(MouseCursorMasks masks) { pc::setMouseTextCursor(masks.screen, masks.cursor); }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // char may be signed, and then the umlaut bytes would be negative and never equal 0x84, 0x94
    // or 0x81.
    const auto b = std::uint8_t(c);
    if (b >= 'a' && b <= 'z') c = char(b - 'a' + 'A');
    else if (b == 0x84) c = char(0x8E);  // ä
    else if (b == 0x94) c = char(0x99);  // ö
    else if (b == 0x81) c = char(0x9A);  // ü
  }
  return out;
}

}  // namespace toolbox
