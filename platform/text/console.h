// The console writer over the text screen, with the semantics of a text-mode console:
// a text window (initially the whole screen) to which positions are relative, the
// current attribute, and writing that wraps at the window's right edge and scrolls the
// window's rows (only those) at its bottom. BEL beeps and takes no cell; BS moves left
// (not past column 1), CR to column 1, LF one row down; every other byte is a glyph.
// The cursor is the screen's cursor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/textscreen.h"

namespace pc {

class Console {
 public:
  explicit Console(TextScreen& s) : s_(s) {}

  // Makes (x1, y1)-(x2, y2) the window (screen coordinates) and puts the cursor at its
  // top-left; invalid bounds are ignored.
  void window(int x1, int y1, int x2, int y2);
  int windowLeft() const { return left_; }
  int windowTop() const { return top_; }
  int windowRight() const { return right_; }
  int windowBottom() const { return bottom_; }

  // Relative to the window; a position outside it leaves the cursor where it is.
  void gotoXY(int x, int y);
  int whereX() const;
  int whereY() const;

  std::uint8_t textAttr() const { return attr_; }
  void setTextAttr(std::uint8_t a) { attr_ = a; }
  // Foreground 0..15 plus 128 for blink; background 0..7.
  void textColor(int c);
  void textBackground(int c);
  void highVideo() { attr_ |= 0x08; }
  void lowVideo() { attr_ &= std::uint8_t(~0x08); }

  void clrScr();
  void clrEol();
  void write(std::string_view text);
  void writeLn(std::string_view text = {});
  // Reads a line with echo: printable keys are added up to `capacity`, Backspace takes
  // the last one back, Enter ends the line (and moves to the next row); other keys are
  // ignored.
  std::string readLn(std::size_t capacity = 255);

 private:
  void writeChar(std::uint8_t ch);
  void lineFeed();
  std::reference_wrapper<TextScreen> s_;
  int left_ = 1, top_ = 1, right_ = kScreenCols, bottom_ = kScreenRows;
  std::uint8_t attr_ = 0x07;
};

// The program's console over pc::screen().
Console& console();

}  // namespace pc
