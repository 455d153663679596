// The start banner: the program's name in big letters in a box, and a notice bar.
#include <algorithm>
#include <string>

#include "platform/text/speaker.h"
#include "tools/common/tools.h"

namespace tools {

namespace {

// Shows a start banner: up to four enlarged characters in a single-line frame, with an optional
// notice bar below, held for a given time and then cleared. ShowBanner derives every column from
// the number of letters and calls DrawBigLetter for each one, which writes in the colours set
// before the call.
constexpr char kShades[4] = {'\xB0', '\xB1', '\xB2', '\xDB'};  // light, medium, dark, full

std::string blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

}  // namespace

void ToolScreen::DrawBigLetter(unsigned char c, int x, int y, int shade) {
  // A letter covers 16 columns and 8 rows, so the limits 65 and 17 keep it within column 80 and
  // row 24.
  x = std::clamp(x, 1, 65);
  y = std::clamp(y, 1, 17);
  const std::string dot(2, kShades[(shade >= 0 && shade <= 2) ? shade : 3]);
  const std::array<std::uint8_t, 8> glyph = BigFontGlyph(c);
  for (int r = 0; r < 8; ++r) {
    con_.gotoXY(x, y + r);
    // The mask runs from the leftmost dot to the rightmost; unset dots are written as blanks and
    // so erase what was there.
    for (int mask = 128; mask >= 1; mask >>= 1) con_.write((glyph[r] & mask) ? dot : "  ");
  }
}

void ToolScreen::ShowBanner(std::string_view name, std::string_view text, int pauseMs) {
  con_.clrScr();
  CursorOff();
  SetColorScheme(0, false);
  const int n = static_cast<int>(std::min<std::size_t>(name.size(), 4));
  // Four letters give left = 8: they start at columns 8, 24, 40 and 56, and the frame's sides
  // stand at 7 and 74.
  const int left = 40 - 8 * n;
  for (int i = 1; i <= n; ++i) DrawBigLetter(static_cast<unsigned char>(name[i - 1]), left + 16 * (i - 1), 8, 3);

  const std::string line(16 * n + 2, '\xC4');
  con_.gotoXY(left - 1, 6);
  con_.write("\xDA" + line + "\xBF");
  for (int row = 7; row <= 15; ++row) {
    con_.gotoXY(left - 1, row);
    con_.write("\xB3");
    con_.gotoXY(left + 16 * n + 2, row);
    con_.write("\xB3");
  }
  con_.gotoXY(left - 1, 16);
  con_.write("\xC0" + line + "\xD9");

  if (!text.empty()) {
    SetColorScheme(2, false);
    const int len = static_cast<int>(text.size());
    // p1 + len + p2 is 16 * n + 4, the frame's full width: 39 characters under four letters give
    // 14 + 39 + 15 = 68.
    const int p1 = (16 * n - len) / 2 + 2;
    const int p2 = 16 * n - p1 - len + 4;
    con_.gotoXY(left - 1, 18);
    con_.write(blanks(p1));
    con_.write(text);
    con_.write(blanks(p2));
  }
  SetColorScheme(0, false);
  pc::delay(pauseMs);
  CursorOn();
  con_.clrScr();
}

}  // namespace tools
