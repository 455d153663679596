// A small program for the tests of the text backends: a framed window with the 16
// colours and the box-drawing glyphs, then every key echoed with its PC code until 'q'.
#include <cstdio>
#include <string>

#include "platform/text/console.h"
#include "platform/core/cp437.h"
#include "platform/text/keyboard.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"

namespace {

// Corners and sides are code page 437 double-line glyphs. The edges are inclusive, and the loops
// leave out the corners so that they are not overwritten.
void frame(pc::TextScreen& s, int left, int top, int right, int bottom, std::uint8_t attr) {
  s.setCell(left, top, {0xC9, attr});
  s.setCell(right, top, {0xBB, attr});
  s.setCell(left, bottom, {0xC8, attr});
  s.setCell(right, bottom, {0xBC, attr});
  for (int c = left + 1; c < right; ++c) {
    s.setCell(c, top, {0xCD, attr});
    s.setCell(c, bottom, {0xCD, attr});
  }
  for (int r = top + 1; r < bottom; ++r) {
    s.setCell(left, r, {0xBA, attr});
    s.setCell(right, r, {0xBA, attr});
  }
}

// The order matters: the frame goes over the cleared screen, and the title is written last onto
// the top border, which would otherwise cover it.
void drawDemo(pc::TextScreen& s) {
  s.fillRect(1, 1, 80, 25, {' ', 0x07});
  frame(s, 1, 1, 80, 8, 0x1F);
  s.fillRect(2, 2, 79, 7, {' ', 0x1F});
  s.writeText(32, 1, " Text screen demo ", 0x1E);
  s.writeText(3, 2, "Colours:", 0x1F);
  for (int c = 0; c < 16; ++c) {
    char label[4];
    std::snprintf(label, sizeof label, "%2d", c);
    // Black text gets background 7, as it would vanish on black. The last label starts at 12 + 4 *
    // 15 = 72, still inside the frame.
    s.writeText(12 + 4 * c, 2, label, pc::makeAttr(c, c == 0 ? 7 : 0));
  }
  s.writeText(3, 3, "Backgrounds:", 0x1F);
  // Background 7 takes black text instead of white to stay readable.
  for (int b = 0; b < 8; ++b) s.writeText(16 + 4 * b, 3, " bg ", pc::makeAttr(b == 7 ? 0 : 15, b));
  s.writeText(3, 4,
              "Lines: \xDA\xC4\xC2\xC4\xBF \xC9\xCD\xCB\xCD\xBB \xB3 \xBA \xC0\xC4\xC1\xC4\xD9 \xC8\xCD\xCA\xCD\xBC "
              "\xC3\xC5\xB4 \xCC\xCE\xB9",
              0x1F);
  s.writeText(3, 5, "Shades: \xB0\xB1\xB2\xDB  Umlauts: \x84\x94\x81\x8E\x99\x9A\xE1  Glyphs: \x01\x03\x1A\x1B\xFE",
              0x1F);
  s.writeText(3, 7, "Keys are shown below with their PC codes; q ends.", 0x1F);
  s.writeText(1, 25, "Press keys", 0x70);
}

}  // namespace

int main() {
  // Lives until main returns, so all drawing and key reading below happens within the session.
  pc::TextSession session;
  pc::TextScreen& s = pc::screen();
  drawDemo(s);
  pc::Console& con = pc::console();
  // Rows 10 to 23 lie between the frame, which ends in row 8, and the prompt in row 25.
  con.window(3, 10, 78, 23);
  con.setTextAttr(0x07);
  for (;;) {
    std::uint8_t ch = pc::readKey();
    if (ch == 'q') break;
    char line[48];
    if (ch == 0) {
      // A 0 announces an extended key whose scan code is the next byte. It must be read right
      // here, or the next round would take it for a character, and a scan code equal to 'q' would
      // end the program.
      std::uint8_t scan = pc::readKey();
      std::snprintf(line, sizeof line, "key 0,%d %s", scan, pc::keyName(pc::extKey(scan)).c_str());
    } else {
      std::snprintf(line, sizeof line, "key %d %s", ch, pc::keyName(pc::charKey(ch)).c_str());
    }
    con.writeLn(line);
  }
  return 0;
}
