/*
 * Writes text into a window of the screen, holding the bounds and the attribute itself while the
 * cursor stays in the screen. Text passes byte by byte through writeChar, which acts on control
 * bytes and wraps, and lineFeed alone scrolls. readLn echoes along the same path.
 */
#include "platform/text/console.h"

#include "platform/text/keyboard.h"
#include "platform/text/textmachine_detail.h"
#include "platform/text/speaker.h"

namespace pc {

void Console::window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenCols || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
  left_ = x1;
  top_ = y1;
  right_ = x2;
  bottom_ = y2;
  s_.get().setCursor(left_, top_);
}

void Console::gotoXY(int x, int y) {
  int col = left_ + x - 1, row = top_ + y - 1;
  if (x < 1 || y < 1 || col > right_ || row > bottom_) return;
  s_.get().setCursor(col, row);
}

int Console::whereX() const { return s_.get().cursorCol() - left_ + 1; }
int Console::whereY() const { return s_.get().cursorRow() - top_ + 1; }

// Bits 0-3 are the foreground, 4-6 the background and 7 blink. The colour replaces blink too: 0x9F
// with colour 4 becomes 0x14, whereas textBackground keeps bit 7.
void Console::textColor(int c) { attr_ = std::uint8_t((attr_ & 0x70) | (c & 0x8F)); }
void Console::textBackground(int c) { attr_ = std::uint8_t((attr_ & 0x8F) | ((c & 0x07) << 4)); }

void Console::clrScr() {
  s_.get().fillRect(left_, top_, right_, bottom_, Cell{' ', attr_});
  s_.get().setCursor(left_, top_);
}

void Console::clrEol() {
  s_.get().fillRect(s_.get().cursorCol(), s_.get().cursorRow(), right_, s_.get().cursorRow(), Cell{' ', attr_});
}

void Console::lineFeed() {
  if (s_.get().cursorRow() < bottom_) s_.get().setCursor(s_.get().cursorCol(), s_.get().cursorRow() + 1);
  else s_.get().scrollUp(left_, top_, right_, bottom_, Cell{' ', attr_});
}

void Console::writeChar(std::uint8_t ch) {
  int col = s_.get().cursorCol();
  switch (ch) {
    case 7: beep(); return;
    case 8:
      if (col > left_) s_.get().setCursor(col - 1, s_.get().cursorRow());
      return;
    case 13: s_.get().setCursor(left_, s_.get().cursorRow()); return;
    case 10: lineFeed(); return;
    default: break;
  }
  s_.get().setCell(col, s_.get().cursorRow(), Cell{ch, attr_});
  // The wrap is done as soon as the last column is filled, not at the next byte, so writing the
  // bottom-right cell scrolls the window at once.
  if (col < right_) {
    s_.get().setCursor(col + 1, s_.get().cursorRow());
  } else {
    s_.get().setCursor(left_, s_.get().cursorRow());
    lineFeed();
  }
}

void Console::write(std::string_view text) {
  for (char c : text) writeChar(std::uint8_t(c));
}

void Console::writeLn(std::string_view text) {
  write(text);
  write("\r\n");
}

std::string Console::readLn(std::size_t capacity) {
  std::string line;
  for (;;) {
    PcKey k = readPcKey();
    if (k.extended()) continue;
    if (k.ch == kKeyEnter) break;
    if (k.ch == kKeyBackspace) {
      if (!line.empty()) {
        line.pop_back();
        // BS only moves the cursor, so the space blanks the cell and the second BS returns to it.
        write("\b \b");
      }
    } else if (k.ch >= 32 && line.size() < capacity) {
      line += char(k.ch);
      writeChar(k.ch);
    }
  }
  write("\r\n");
  return line;
}

Console& console() { return textMachine().console; }

}  // namespace pc
