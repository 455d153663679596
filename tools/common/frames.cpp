// Frames, the cursor shape, centred text and the progress mark.
#include <algorithm>
#include <string>

#include "platform/text/keyboard.h"
#include "platform/text/textsession.h"
#include "tools/common/tools.h"

namespace tools {

namespace {

std::string glyph(std::uint8_t ch) { return std::string(1, char(ch)); }

}  // namespace

// Draws the outer frame, the title bar and up to two cross rules. sep is the number of free rows
// between the rules: the second one stands on row sep + 4, at most row 21, just above the status
// row. With 0 or less it is left out.
void ToolScreen::DrawMainFrame(std::string_view title, int sep) {
  sep = std::min(sep, 17);
  con_.clrScr();
  SetColorScheme(0, false);
  const std::string line(78, '\xCD');
  con_.gotoXY(1, 1);
  con_.write("\xC9" + line + "\xBB");
  // The sides run through row 23, where the bottom line then overwrites them with its corners.
  for (int row = 2; row <= 23; ++row) {
    con_.gotoXY(1, row);
    con_.write("\xBA");
    con_.gotoXY(80, row);
    con_.write("\xBA");
  }
  con_.gotoXY(1, 23);
  con_.write("\xC8" + line + "\xBC");

  std::string bar(title.substr(0, 74));
  bar.resize(74, ' ');
  SetColorScheme(2, false);
  con_.gotoXY(3, 2);
  con_.write(" " + bar + " ");
  SetColorScheme(0, false);

  con_.gotoXY(1, 3);
  con_.write("\xCC" + line + "\xB9");
  if (sep > 0) {
    con_.gotoXY(1, sep + 4);
    con_.write("\xCC" + line + "\xB9");
  }
}

void ToolScreen::FrameWindow(int style) {
  const pc::FrameGlyphs& f = style >= 2 ? pc::kDoubleFrame : pc::kSingleFrame;
  const int l = con_.windowLeft(), t = con_.windowTop(), r = con_.windowRight(), b = con_.windowBottom();
  wholeScreen();
  const std::string horizontal(std::size_t(r - l + 1), char(f.horizontal));

  if (l > 1) {
    con_.gotoXY(l - 1, t - 1);
    con_.write(glyph(f.topLeft));
  } else {
    con_.gotoXY(l, t - 1);
  }
  con_.write(horizontal);
  if (r <= 78) con_.write(glyph(f.topRight));

  for (int row = t; row <= b; ++row) {
    if (l > 1) {
      con_.gotoXY(l - 1, row);
      con_.write(glyph(f.vertical));
    }
    if (r <= 78) {
      con_.gotoXY(r + 1, row);
      con_.write(glyph(f.vertical));
    }
  }

  con_.gotoXY(l - 1, b + 1);
  con_.write(glyph(f.bottomLeft) + horizontal + glyph(f.bottomRight));

  const int col = scr_.cursorCol(), row = scr_.cursorRow();
  con_.window(l, t, r, b);
  scr_.setCursor(col, row);
}

void ToolScreen::OpenBox(int captionScheme, int col, int row, std::string_view caption, int frameScheme, int left,
                         int top, int right, int bottom) {
  // The caption comes before the new window is set, because its position counts from the window
  // active at the call.
  if (!caption.empty()) {
    SetColorScheme(captionScheme, false);
    con_.gotoXY(col, row);
    con_.write(caption);
  }
  SetColorScheme(frameScheme, false);
  con_.window(left, top, right, bottom);
  FrameWindow(1);
  // Scheme 0 must be selected before the clearing, which then fills the inside with normal colours
  // and leaves the frame outside the window alone.
  InitColorSchemes();
  con_.clrScr();
}

void ToolScreen::CloseBox() {
  wholeScreen();
  InitColorSchemes();
}

// Scan lines 12-13 on a monochrome cell of 14 lines; the same underline on the colour
// screen's 8-line cell is 6-7.
void ToolScreen::CursorOn() { scr_.setCursorShape(scr_.normalCursor()); }

void ToolScreen::CursorOff() { scr_.setCursorShape(pc::CursorShape{15, 15}); }

void ToolScreen::CenterText(int row, std::string_view text) {
  // Round((80 - length) / 2), a half to the even neighbour.
  const int twice = 80 - static_cast<int>(text.size());
  int col = twice / 2;
  // Division cuts towards zero, so an odd result moves one step away from it: 29 characters give
  // 25.5 and column 26, while 31 give 24.5 and stay at 24.
  if (twice % 2 != 0 && col % 2 != 0) col += twice > 0 ? 1 : -1;
  con_.gotoXY(col, row);
  con_.write(text);
}

void ToolScreen::DrawSpinner(int col, int row, int phase) {
  con_.gotoXY(col, row);
  // Even phases write nothing and leave the last mark standing, so the mark changes on every
  // second step.
  switch (phase) {
    case 1: con_.write("|"); break;
    case 3: con_.write("/"); break;
    case 5: con_.write("-"); break;
    case 7: con_.write("\\"); break;
    default: break;
  }
}

void ToolScreen::Spin(Spinner& s) {
  DrawSpinner(s.col, s.row, s.phase);
  s.phase = s.phase < 8 ? s.phase + 1 : 1;
  pc::flushIfDue();
  pc::checkBreak();
}

}  // namespace tools
