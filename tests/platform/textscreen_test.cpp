// The cell buffer, the console writer, the code page table, the mouse text cursor and
// what the session draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/console.h"
#include "platform/core/cp437.h"
#include "platform/text/keyboard.h"
#include "platform/text/mouse.h"
#include "platform/text/speaker.h"
#include "platform/core/textscreen.h"
#include "platform/text/textsession.h"
#include "support/support.h"

namespace {

using pc::Cell;
using pc::TextScreen;

// One screen row as text, trailing blanks cut.
std::string rowText(const TextScreen& s, int row, int from = 1, int to = 80) {
  // With the blanks cut, "" stands for an empty row. Attributes do not show here, so colours are
  // checked through cell().
  return testsupport::rowText(s, row, from, to, true);
}

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
  // Byte 0 is left out because it maps to a space, which cannot lead back to 0. The counter is an
  // int: a std::uint8_t would wrap at 255 and never reach 256.
  for (int b = 1; b < 256; ++b) {
    char32_t cp = pc::cp437ToUnicode(std::uint8_t(b));
    auto back = pc::unicodeToCp437(cp);
    ASSERT_TRUE(back.has_value()) << "byte " << b;
    EXPECT_EQ(*back, b) << "byte " << b;
  }
  EXPECT_EQ(pc::cp437ToUnicode(0), U' ');
  EXPECT_EQ(pc::cp437ToUtf8("\xC9\xCD\xBB\x84\xE1"), "╔═╗äß");
  EXPECT_FALSE(pc::unicodeToCp437(U'€').has_value());
  EXPECT_FALSE(pc::unicodeToCp437(U'\t').has_value());  // byte 9 is the glyph ○
}

TEST(Cp437, Utf8NamesForTheScreen) {
  struct Case {
    const char* utf8;
    const char* shown;
  };
  // One unconvertible character gives one question mark, however many bytes it has: the three
  // bytes of the euro sign become a single "?". Bytes that cannot start a character count singly,
  // so \xFF\xFE gives two.
  const Case cases[] = {
      {"M\xC3\xBCller.orv", "M\x81ller.orv"},  // ü
      {"a\tb", "a?b"},                         // a control character
      {"5 \xE2\x82\xAC", "5 ?"},               // € is not in code page 437
      {"x\xC3", "x?"},                         // cut short
      {"\xFF\xFEz", "??z"},                    // no UTF-8 at all
  };
  for (const Case& c : cases) EXPECT_EQ(pc::utf8ToCp437(c.utf8), c.shown) << c.utf8;
}

TEST(TextScreen, WriteTextRunsOnLikeVideoMemoryAndClips) {
  TextScreen s;
  // Columns and rows count from 1, and a position is the offset (row - 1) * 80 + column - 1. This
  // text covers offsets 77 to 81: three cells end row 1 and two begin row 2.
  s.writeText(78, 1, "abcde", 0x70);
  EXPECT_EQ(rowText(s, 1, 78), "abc");
  EXPECT_EQ(rowText(s, 2, 1, 2), "de");
  s.writeText(85, 3, "x", 0x07);  // column 85 of row 3 is column 5 of row 4
  EXPECT_EQ(s.cell(5, 4).ch, 'x');
  s.writeText(79, 25, "yz!!", 0x07);  // the rest falls off the end
  EXPECT_EQ(rowText(s, 25, 79), "yz");
  s.writeText(1, 0, "hidden", 0x07);  // offset before the first cell
  EXPECT_EQ(rowText(s, 1, 1, 6), "");
  // Three cells from column 79 are two on row 1 and the first of row 2. Only their attributes
  // change, and cell (2, 2) keeps 0x70.
  s.setAttrs(79, 1, 3, 0x4F);
  EXPECT_EQ(s.cell(79, 1), (Cell{'b', 0x4F}));
  EXPECT_EQ(s.cell(1, 2), (Cell{'d', 0x4F}));
  EXPECT_EQ(s.cell(2, 2).attr, 0x70);
}

TEST(TextScreen, SavedRectanglesAndScreensComeBack) {
  TextScreen s;
  s.writeText(1, 1, std::string(80, 'a'), 0x07);
  s.writeText(1, 2, std::string(80, 'b'), 0x07);
  // Columns 5 to 8 of rows 1 and 2 make 4 * 2 = 8 cells. Both copies are taken before the fill, so
  // each restore brings back the a and b rows, the first within its rectangle only.
  pc::CellRect r = s.saveRect(5, 1, 8, 2);
  std::vector<Cell> all = s.saveAll();
  EXPECT_EQ(r.cells.size(), 8u);
  s.fillRect(-3, -3, 100, 100, Cell{'z', 0x1F});  // clipped to the screen
  EXPECT_EQ(s.cell(80, 25), (Cell{'z', 0x1F}));
  s.restoreRect(r);
  EXPECT_EQ(rowText(s, 1), "zzzzaaaa" + std::string(72, 'z'));
  EXPECT_EQ(rowText(s, 2, 4, 9), "zbbbbz");
  s.restoreAll(all);
  EXPECT_EQ(rowText(s, 2), std::string(80, 'b'));
  EXPECT_EQ(rowText(s, 3), "");
}

TEST(TextScreen, CursorShapesFollowTheVideoMode) {
  TextScreen s;
  EXPECT_EQ(s.cursorShape(), (pc::CursorShape{6, 7}));
  EXPECT_FALSE(s.cursorHidden());
  s.setCursorShape({15, 15});  // below the 8 lines of a colour cell
  EXPECT_TRUE(s.cursorHidden());
  s.setCursorShape({0x20, 0});
  EXPECT_TRUE(s.cursorHidden());
  s.setVideoMode(7);
  EXPECT_TRUE(s.monochrome());
  EXPECT_EQ(s.cursorShape(), (pc::CursorShape{12, 13}));
  s.setCursorShape({12, 13});
  EXPECT_FALSE(s.cursorHidden());
  s.setCursor(81, 1);  // off the screen: ignored
  s.setCursor(80, 25);
  EXPECT_EQ(s.cursorCol(), 80);
  EXPECT_EQ(s.cursorRow(), 25);
}

class ConsoleTest : public ::testing::Test {
 protected:
  // Declared before con, which writes to it: members are built in this order and destroyed in
  // reverse.
  TextScreen s;
  pc::Console con{s};
};

TEST_F(ConsoleTest, WrapsAtColumn80AndAtTheWindowEdge) {
  con.write(std::string(85, 'w'));
  EXPECT_EQ(rowText(s, 2), "wwwww");
  EXPECT_EQ(con.whereX(), 6);
  EXPECT_EQ(con.whereY(), 2);

  // The arguments are left, top, right and bottom, so the window is 10 columns wide. The cursor
  // moves to its top left cell. From here whereX and whereY count from the window's corner, while
  // the screen's own cursor position stays absolute.
  con.window(10, 5, 19, 8);
  EXPECT_EQ(s.cursorCol(), 10);
  con.write("abcdefghijKL");
  EXPECT_EQ(rowText(s, 5), std::string(9, ' ') + "abcdefghij");
  EXPECT_EQ(rowText(s, 6), std::string(9, ' ') + "KL");
  EXPECT_EQ(con.whereX(), 3);
  EXPECT_EQ(con.whereY(), 2);
}

TEST_F(ConsoleTest, ScrollsOnlyTheWindowsRows) {
  s.fillRect(1, 1, 80, 25, Cell{'x', 0x07});
  con.window(10, 5, 19, 7);
  con.setTextAttr(0x1E);
  con.clrScr();
  // Four lines in a window of three rows: the last LF scrolls "1" out and leaves 2, 3 and 4. The x
  // cells around the window show that nothing outside it moved.
  con.write("1\r\n2\r\n3\r\n4");
  EXPECT_EQ(rowText(s, 5), std::string(9, 'x') + "2         " + std::string(61, 'x'));
  EXPECT_EQ(rowText(s, 6, 10, 19), "3");
  EXPECT_EQ(rowText(s, 7, 10, 19), "4");
  EXPECT_EQ(rowText(s, 4), std::string(80, 'x'));
  EXPECT_EQ(rowText(s, 8), std::string(80, 'x'));
  EXPECT_EQ(s.cell(11, 7), (Cell{' ', 0x1E}));  // the new row is blank in the text attribute
  // A character on the window's last cell scrolls at once.
  con.window(1, 1, 5, 2);
  // Ten characters exactly fill the 5 x 2 window. The tenth scrolls "abcde" away, so "fghij" moves
  // up to row 1 and the cursor waits at the start of an empty row 2.
  con.write("abcdefghij");
  EXPECT_EQ(rowText(s, 1, 1, 5), "fghij");
  EXPECT_EQ(rowText(s, 2, 1, 5), "");
  EXPECT_EQ(con.whereX(), 1);
  EXPECT_EQ(con.whereY(), 2);
}

TEST_F(ConsoleTest, ControlBytesMoveTheCursorOrShowAsGlyphs) {
  struct Case {
    const char* text;
    const char* row1;
    const char* row2;
    int x, y;
  };
  // BS only moves the cursor: in "abc\bX" the X overwrites the c. The BEL text is split because b
  // is a hex digit and would join the escape.
  const Case cases[] = {
      {"a\x07"
       "b",
       "ab", "", 3, 1},  // BEL takes no cell
      {"abc\bX", "abX", "", 4, 1},
      {"\b\bX", "X", "", 2, 1},  // BS stops at column 1
      {"abc\rX", "Xbc", "", 2, 1},
      {"ab\nc", "ab", "  c", 4, 2},  // LF keeps the column
      {"ab\r\nc", "ab", "c", 2, 2},
      {"\x01\x1b\x7f", "\x01\x1b\x7f", "", 4, 1},
  };
  for (const Case& c : cases) {
    // Each case needs its own screen, or text and cursor position would carry over from the one
    // before.
    TextScreen fresh;
    pc::Console cn(fresh);
    cn.write(c.text);
    EXPECT_EQ(rowText(fresh, 1), c.row1) << "text " << testing::PrintToString(std::string(c.text));
    EXPECT_EQ(rowText(fresh, 2), c.row2) << "text " << testing::PrintToString(std::string(c.text));
    EXPECT_EQ(cn.whereX(), c.x) << "text " << testing::PrintToString(std::string(c.text));
    EXPECT_EQ(cn.whereY(), c.y) << "text " << testing::PrintToString(std::string(c.text));
  }
}

TEST_F(ConsoleTest, ClearsAndPositionsRelativeToTheWindow) {
  s.fillRect(1, 1, 80, 25, Cell{'x', 0x07});
  con.window(21, 3, 30, 6);
  // Window column 4 is screen column 21 + 4 - 1 = 24, and window row 2 is screen row 3 + 2 - 1 =
  // 4.
  con.gotoXY(4, 2);
  EXPECT_EQ(s.cursorCol(), 24);
  EXPECT_EQ(s.cursorRow(), 4);
  con.gotoXY(11, 1);  // outside the window: the cursor stays
  EXPECT_EQ(con.whereX(), 4);
  EXPECT_EQ(con.whereY(), 2);
  con.setTextAttr(0x1F);
  // Clears from the cursor to the window's right edge, not the screen's: columns 24 to 30 are 7
  // cells, with 23 untouched before them and 50 after.
  con.clrEol();
  EXPECT_EQ(rowText(s, 4), std::string(23, 'x') + std::string(7, ' ') + std::string(50, 'x'));
  EXPECT_EQ(s.cell(30, 4), (Cell{' ', 0x1F}));
  EXPECT_EQ(s.cell(31, 4).ch, 'x');
  con.clrScr();
  EXPECT_EQ(rowText(s, 3, 21, 30), "");
  EXPECT_EQ(s.cell(20, 3).ch, 'x');
  EXPECT_EQ(s.cell(21, 7).ch, 'x');
  EXPECT_EQ(con.whereX(), 1);
  con.window(30, 1, 20, 5);  // invalid: ignored
  EXPECT_EQ(con.windowLeft(), 21);
}

TEST_F(ConsoleTest, AttributeHelpersKeepTheOtherBits) {
  // The low four bits are the text colour, the next three the background, and the top bit comes
  // from adding 128 to the colour. lowVideo clears bit 3 (0x1E to 0x16) and highVideo sets it
  // again. Background 9 is reduced to 1, so 0x94 stays as it is, top bit included.
  con.setTextAttr(0x07);
  con.textColor(14);
  EXPECT_EQ(con.textAttr(), 0x0E);
  con.textBackground(1);
  EXPECT_EQ(con.textAttr(), 0x1E);
  con.lowVideo();
  EXPECT_EQ(con.textAttr(), 0x16);
  con.highVideo();
  EXPECT_EQ(con.textAttr(), 0x1E);
  con.textColor(4 + 128);
  EXPECT_EQ(con.textAttr(), 0x94);
  con.textBackground(9);  // backgrounds are 0..7
  EXPECT_EQ(con.textAttr(), 0x94);
}

TEST_F(ConsoleTest, ReadLnEchoesEditsAndStopsAtCapacity) {
  // The keys are queued beforehand so that readLn finds its input at once. Backspace removes the
  // b, then c and d bring the line to its capacity of 3, the e is dropped and 13 ends the input:
  // "acd".
  for (int ch : {int('a'), int('b'), 8, int('c')}) pc::pushKey(pc::charKey(std::uint8_t(ch)));
  pc::pushKey(pc::extKey(pc::kScanF1));  // extended keys are ignored
  for (int ch : {int('d'), int('e'), 13}) pc::pushKey(pc::charKey(std::uint8_t(ch)));
  con.write(">");
  EXPECT_EQ(con.readLn(3), "acd");
  EXPECT_EQ(rowText(s, 1), ">acd");
  EXPECT_EQ(con.whereY(), 2);
  // The queue is shared by the whole process, so a key left behind would turn up in a later test.
  EXPECT_FALSE(pc::keyPressed());
}

TEST(Keyboard, FullQueueDropsKeys) {
  for (std::size_t i = 0; i < pc::kKeyQueueSize + 10; ++i) pc::pushKey(pc::charKey('a'));
  pc::unreadKey(pc::charKey('b'));  // no room either
  std::size_t n = 0;
  while (pc::keyPressed()) {
    // Had unreadKey found room, its b would come out first. Reading until the queue is empty also
    // leaves it clean for the next test.
    EXPECT_EQ(pc::readKey(), 'a');
    ++n;
  }
  EXPECT_EQ(n, pc::kKeyQueueSize);
}

TEST(Mouse, TextCursorIsAMaskAppliedToTheCellShown) {
  // The mouse state is global, so the test first declares a mouse with two buttons and resets it,
  // to start from known values.
  pc::setMouseHardware(true, 2);
  EXPECT_EQ(pc::mouseReset(), 2);
  TextScreen s;
  s.setCell(11, 6, Cell{'A', 0x1F});
  // A cell is 8 x 8 mouse units, counted from 0: 83 / 8 = 10 is column 11, and 47 / 8 = 5 is row
  // 6.
  pc::setMousePosition(10 * 8 + 3, 5 * 8 + 7);  // inside cell (11, 6)
  EXPECT_EQ(pc::mouseColumn(), 11);
  EXPECT_EQ(pc::mouseRow(), 6);
  EXPECT_EQ(pc::displayedCell(s, 11, 6), (Cell{'A', 0x1F}));  // hidden after reset
  pc::showMouseCursor();
  // Step by step: 1F41h & 77FFh = 1741h, and 1741h ^ 7700h = 6041h, which is attribute 60h with
  // the character A unchanged.
  EXPECT_EQ(pc::displayedCell(s, 11, 6), (Cell{'A', 0x60}));  // 77FFh / 7700h: (1F41h & 77FFh) ^ 7700h
  // An AND mask of 0 wipes out the cell, so the XOR mask alone decides what shows: character DBh
  // in attribute 04h.
  pc::setMouseTextCursor(0x0000, 0x04DB);
  EXPECT_EQ(pc::displayedCell(s, 11, 6), (Cell{0xDB, 0x04}));
  EXPECT_EQ(s.cell(11, 6), (Cell{'A', 0x1F}));  // the program's cell is untouched
  EXPECT_EQ(pc::displayedCell(s, 12, 6), s.cell(12, 6));
  // The result tells whether the cursor was visible before the call. The second hide returns false
  // but still counts.
  EXPECT_TRUE(pc::hideMouseCursor());
  EXPECT_FALSE(pc::hideMouseCursor());
  pc::showMouseCursor();
  EXPECT_EQ(pc::displayedCell(s, 11, 6), s.cell(11, 6));  // hidden twice needs two shows
}

TEST(Mouse, PositionsStayInsideTheRanges) {
  pc::setMouseHardware(true, 2);
  pc::mouseReset();
  EXPECT_EQ(pc::mouseState().x, 320);
  pc::setMouseRangeX(80, 8);  // given in either order
  pc::setMouseRangeY(16, 64);
  pc::setMousePosition(500, 0);
  EXPECT_EQ(pc::mouseState().x, 80);
  EXPECT_EQ(pc::mouseState().y, 16);
  // Each coordinate is pulled to its nearer limit, 0 up to 8 and 300 down to 64. The extra button
  // bit 4 is dropped.
  pc::setMouseState(0, 300, pc::kLeftButton | 4);
  EXPECT_EQ(pc::mouseState().x, 8);
  EXPECT_EQ(pc::mouseState().y, 64);
  EXPECT_EQ(pc::mouseState().buttons, pc::kLeftButton);
  pc::setMouseHardware(false, 0);
  EXPECT_EQ(pc::mouseReset(), 0);
}

// Records what the session draws; each wait for input hands out one key.
class RecordingBackend : public pc::TextBackend {
 public:
  int videoMode() const override { return 3; }
  void draw(const std::vector<pc::CellChange>& changes, const pc::CursorView& c) override {
    // A draw without cells is recorded as 0, so a draw for the cursor alone can be told from no
    // draw at all.
    draws.push_back(changes.size());
    last = changes;
    cursor = c;
  }
  // Reports a lost picture once and clears the flag, so a single loss causes a single full redraw.
  bool takeFullRedraw() override { return std::exchange(lostPicture, false); }
  // readKey waits here when the queue is empty; the key pushed is what lets it return.
  void waitInput(int) override { pc::pushKey(pc::charKey('k')); }
  void delay(int) override {}
  void sound(int) override {}
  void noSound() override {}

  std::vector<std::size_t> draws;  // the number of cells of each draw
  std::vector<pc::CellChange> last;
  pc::CursorView cursor;
  bool lostPicture = false;
};

TEST(TextSession, DrawsOnlyWhatChangedBeforeEveryKeyWaitAndDelay) {
  auto owned = std::make_unique<RecordingBackend>();
  // The reference is taken before the pointer moves into the session, which owns the backend from
  // then on. It stays valid as long as the session lives.
  RecordingBackend& b = *owned;
  pc::TextSession session(std::move(owned));
  pc::readKey();  // the first wait shows every cell
  EXPECT_EQ(b.draws, std::vector<std::size_t>{pc::kScreenCells});

  pc::screen().writeText(5, 3, "ab", 0x1F);
  pc::readKey();
  // ASSERT stops the test here, since indexing a shorter list below would be undefined.
  ASSERT_EQ(b.draws.size(), 2u);
  ASSERT_EQ(b.last.size(), 2u);
  EXPECT_EQ(b.last[0].col, 5);
  EXPECT_EQ(b.last[0].row, 3);
  EXPECT_EQ(b.last[1].cell, (Cell{'b', 0x1F}));

  pc::readKey();  // nothing changed: nothing drawn
  EXPECT_EQ(b.draws.size(), 2u);
  pc::screen().setCursor(10, 12);
  pc::readKey();  // only the cursor moved
  ASSERT_EQ(b.draws.size(), 3u);
  EXPECT_EQ(b.draws.back(), 0u);
  EXPECT_EQ(b.cursor.col, 10);
  EXPECT_EQ(b.cursor.row, 12);

  // Only one cell changes, so the full count below can come only from the lost picture.
  pc::screen().setCell(1, 1, Cell{'x', 0x07});
  b.lostPicture = true;
  pc::delay(1);  // a delay shows the screen too, here all of it again
  EXPECT_EQ(b.draws.back(), std::size_t(pc::kScreenCells));
}

}  // namespace
